#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <ranges>

#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ProgramWarmup.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/RenderActions.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

constexpr int kLarge = 300;  // for an image that keeps a texture of its own

class RendererTest : public DrawingTest {
 protected:
  // Twenty pixels square: red, with a green top left quarter.
  RendererTest() {
    Pixels flag(20, 20, kRed);
    for (int i = 0; i < 100; ++i) flag.at(i % 10, i / 10) = kGreen;
    writeImage("flag.png", flag);
    writeImage("blue.png", Pixels(20, 20, kBlue));
  }
};

TEST_F(RendererTest, BlendsNormallyAndAdditively) {
  scene().add<ColorLayer>(Color::hex(0x804000));
  place(scene(), "blue.png", {0, 0});
  place(scene(), "blue.png", {20, 0}).setOpacity(128);
  place(scene(), "blue.png", {40, 0}).setBlend(Blend::Additive);
  place(scene(), "flag.png", {60, 0}).setColor(Color::hex(0x80ffff));
  writeImage("glass.png", Pixels(20, 20, {0, 0, 128, 128}));
  place(scene(), "glass.png", {80, 0});
  draw();
  EXPECT_THAT(colorAt({5, 5}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({25, 5}), isColor(0x402080));
  EXPECT_THAT(colorAt({45, 5}), isColor(0x8040ff));
  EXPECT_THAT(colorAt({65, 5}), isColor(0x800000));
  EXPECT_THAT(colorAt({85, 5}), isColor(0x402080));
}

// Shapes that are not tinted are drawn by a shader of their own, but only if none in their batch is.
TEST_F(RendererTest, TintsTheShapesThatAskForItInABatchWithOthers) {
  scene().add<ColorLayer>(Color::hex(0x804000));
  writeImage("glass.png", Pixels(20, 20, {0, 0, 128, 128}));
  place(scene(), "glass.png", {0, 0});
  place(scene(), "glass.png", {20, 0}).setColor(kBlack);
  place(scene(), "glass.png", {40, 0});
  EXPECT_EQ(draw().drawCalls, 2);
  EXPECT_THAT(colorAt({5, 5}), isColor(0x402080));
  EXPECT_THAT(colorAt({25, 5}), isColor(0x402000));
  EXPECT_THAT(colorAt({45, 5}), isColor(0x402080));
}

TEST_F(RendererTest, KeepsTrimmedFramesInPlaceWhenFlipped) {
  const TextureRef texture = TextureCache::getInstance().load("flag.png");
  const FrameRef trimmed =
      std::make_shared<SpriteFrame>(SpriteFrame{"", texture, {0, 0, 20, 20}, {50, 50}, {30, 0}});
  place(scene(), trimmed, {0, 0});
  Sprite& flipped = place(scene(), trimmed, {100, 0});
  flipped.setFlippedX(true);
  flipped.setFlippedY(true);
  draw();
  EXPECT_THAT(colorAt({35, 45}), isColor(0x00ff00));
  EXPECT_THAT(colorAt({45, 35}), isColor(0xff0000));
  EXPECT_THAT(colorAt({25, 45}), isColor(0x000000));
  EXPECT_THAT(colorAt({115, 5}), isColor(0x00ff00));
  EXPECT_THAT(colorAt({105, 15}), isColor(0xff0000));
}

// A picture is drawn as what shows of it and a pixel around that, mirrored too, and one that shows nothing is
// not drawn at all, once its image is known. The frame stays the same.
TEST_F(RendererTest, LeavesOutTheClearMarginsOfAPicture) {
  Pixels dot(40, 40);
  for (int i = 0; i < 64; ++i) dot.at(24 + i % 8, 8 + i / 8) = kRed;
  writeImage("dot.png", dot);
  writeImage("clear.png", Pixels(40, 40));
  place(scene(), "dot.png", {0, 0});
  place(scene(), "dot.png", {100, 0}).setFlippedX(true);
  place(scene(), "clear.png", {50, 50});
  draw();
  const Pixels whole = frame;
  EXPECT_THAT(colorAt({28, 28}), isColor(0xff0000));
  EXPECT_THAT(colorAt({112, 28}), isColor(0xff0000));

  std::vector<Rect> drawn;
  renderer().witness = [&](const Paint&, std::span<const Vertex> vertices) {
    const auto [low, high] = std::ranges::minmax(vertices | std::views::transform(&Vertex::position),
                                                 [](Vec2 a, Vec2 b) { return a.x + a.y < b.x + b.y; });
    drawn.push_back({low, Size{high.x - low.x, high.y - low.y}});
  };
  draw();
  renderer().witness = nullptr;
  EXPECT_EQ(drawn, (std::vector<Rect>{{23, 23, 10, 10}, {107, 23, 10, 10}}));
  EXPECT_LE(largestDifference(frame, whole), kPieceRounding);
}

TEST_F(RendererTest, StretchesOnlyTheMiddleOfANineSliceAndTilesARepeatingImage) {
  place(scene(), "flag.png", {0, 0}).setSliced({100, 100}, Insets{12, 12, 4, 4});
  place(scene(), "flag.png", {100, 0}).setRepeating({100, 100});
  draw();
  EXPECT_THAT(colorAt({8, 92}), isColor(0x00ff00));
  EXPECT_THAT(colorAt({14, 92}), isColor(0xff0000));
  EXPECT_THAT(colorAt({8, 86}), isColor(0xff0000));
  EXPECT_THAT(colorAt({98, 1}), isColor(0xff0000));
  EXPECT_THAT(colorAt({145, 55}), isColor(0x00ff00));
  EXPECT_THAT(colorAt({155, 55}), isColor(0xff0000));

  // A middle of no width still fills its place.
  scene().removeAllChildren();
  place(scene(), "blue.png", {0, 0}).setSliced({100, 100}, Insets{10, 10, 10, 10});
  draw();
  EXPECT_THAT(colorAt({50, 50}), isColor(0x0000ff));
}

TEST_F(RendererTest, NestedRectangleClipsIntersectAtAnyPixelDensity) {
  auto& outer = scene().add<ClipRect>(Size{60, 60});
  auto& inner = outer.add<ClipRect>(Size{60, 60});
  inner.setPosition(30, 30);
  inner.add<ColorLayer>(kWhite).setPosition(-30, -30);
  place(scene(), "blue.png", {100, 0});
  for (const int density : {1, 2}) {
    draw(density);
    EXPECT_THAT(colorAt({31, 58}), isColor(0xffffff));
    EXPECT_THAT(colorAt({28, 45}), isColor(0x000000));
    EXPECT_THAT(colorAt({45, 61}), isColor(0x000000));
    EXPECT_THAT(colorAt({105, 5}), isColor(0x0000ff));
  }
}

TEST_F(RendererTest, StencilsCutByAlphaInvertAndNest) {
  Pixels leftHalf(100, 100);
  for (int i = 0; i < 5000; ++i) leftHalf.at(i % 50, i / 50) = kRed;
  writeImage("half.png", leftHalf);
  auto& outer = scene().add<ClipNode>(make<Sprite>("half.png"));
  outer.stencil()->setPosition(50, 50);
  outer.setAlphaThreshold(0.05f);
  auto hole = make<DrawNode>();
  hole->fillCircle({25, 50}, 10, kWhite);
  auto& mask = outer.add<ClipNode>(std::move(hole));
  mask.setInverted(true);
  mask.add<ColorLayer>(kWhite);
  place(outer, "blue.png", {40, 0});
  place(scene(), "blue.png", {150, 0});
  draw();
  EXPECT_THAT(colorAt({25, 80}), isColor(0xffffff));
  EXPECT_THAT(colorAt({25, 50}), isColor(0x000000));
  EXPECT_THAT(colorAt({75, 50}), isColor(0x000000));
  EXPECT_THAT(colorAt({45, 5}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({55, 5}), isColor(0x000000));
  EXPECT_THAT(colorAt({155, 5}), isColor(0x0000ff));

  outer.setAlphaThreshold(1);
  draw();
  EXPECT_THAT(colorAt({75, 50}), isColor(0xffffff));
}

// What shows through a stencil is drawn apart and then laid over the frame: blended and added light join the
// frame as if drawn directly, what the stencil cuts off and what shows nothing leave it as it was, at any
// pixel density, and nothing of one frame stays for the next.
TEST_F(RendererTest, WhatShowsThroughAStencilJoinsTheFrameAsIfDrawnDirectly) {
  scene().add<ColorLayer>(Color::hex(0x804000));
  writeImage("glass.png", Pixels(20, 20, {0, 0, 128, 128}));
  auto& clip = scene().add<ClipNode>(make<Sprite>("flag.png"));
  clip.stencil()->setPosition(50, 50);
  place(clip, "glass.png", {45, 45});
  place(clip, "blue.png", {25, 25}).setBlend(Blend::Additive);
  for (const int density : {1, 2}) {
    draw(density);
    const Pixels first = frame;
    EXPECT_THAT(colorAt({50, 50}), isColor(0x402080));
    EXPECT_THAT(colorAt({42, 42}), isColor(0x8040ff));
    EXPECT_THAT(colorAt({42, 50}), isColor(0x804000));
    EXPECT_THAT(colorAt({62, 50}), isColor(0x804000));
    EXPECT_THAT(colorAt({35, 35}), isColor(0x804000));
    draw(density);
    EXPECT_EQ(frame.data, first.data);
  }
}

// Two stencils over one another in a clipped area: the second draws into a layer that holds nothing of the
// first, so where they meet its glass joins the first's once, and the clip still holds after them.
TEST_F(RendererTest, EachStencilStartsFromAClearLayerWithinTheClipsAroundIt) {
  writeImage("glass.png", Pixels(20, 20, {0, 0, 128, 128}));
  auto& area = scene().add<ClipRect>(Size{100, 100});
  for (const float left : {40.f, 50.f}) {
    auto& clip = area.add<ClipNode>(make<Sprite>("flag.png"));
    clip.stencil()->setPosition(left + 10, 50);
    place(clip, "glass.png", {left, 40});
  }
  place(area, "blue.png", {90, 0});
  draw();
  EXPECT_THAT(colorAt({45, 50}), isColor(0x000080));
  EXPECT_THAT(colorAt({55, 50}), isColor(0x0000c0));
  EXPECT_THAT(colorAt({65, 50}), isColor(0x000080));
  EXPECT_THAT(colorAt({95, 5}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({105, 5}), isColor(0x000000));
}

// A frame recorded ahead draws nothing until it is submitted, and then what it would have drawn at once,
// through clips, nested and inverted stencils and their layer alike.
TEST_F(RendererTest, AFrameRecordedAheadDrawsOnlyWhenSubmittedAndTheSame) {
  writeImage("glass.png", Pixels(20, 20, {0, 0, 128, 128}));
  scene().add<ColorLayer>(Color::hex(0x804000));
  auto& area = scene().add<ClipRect>(Size{120, 100});
  auto& outer = area.add<ClipNode>(make<Sprite>("flag.png"));
  outer.stencil()->setPosition(50, 50);
  outer.setAlphaThreshold(0.05f);
  auto& inner = outer.add<ClipNode>(make<Sprite>("blue.png"));
  inner.stencil()->setPosition(45, 45);
  inner.setInverted(true);
  place(inner, "glass.png", {40, 40});
  place(outer, "blue.png", {50, 35}).setBlend(Blend::Additive);
  place(area, "flag.png", {100, 0});
  Sprite& moving = place(scene(), "blue.png", {150, 0});
  draw();
  const Pixels before = frame;

  moving.setPosition(170, 20);
  draw();
  const Pixels atOnce = frame;
  ASSERT_NE(atOnce.data, before.data);
  moving.setPosition(150, 0);
  draw();

  moving.setPosition(170, 20);
  ASSERT_TRUE(renderer().recordsAhead());
  const FrameStats recorded = renderer().record(&scene(), kScreen, {200, 100});
  EXPECT_EQ(renderer().readPixels().data, before.data);
  renderer().submit();
  EXPECT_EQ(renderer().readPixels().data, atOnce.data);
  EXPECT_EQ(recorded.drawCalls, draw().drawCalls);
}

// Whole in one frame or a draw at a time over many, as a host that draws every frame may spread it.
TEST_F(RendererTest, AWarmUpShowsNothingAndLeavesStencilsWorking) {
  auto& clip = scene().add<ClipNode>(make<Sprite>("flag.png"));
  clip.stencil()->setPosition(50, 50);
  clip.setAlphaThreshold(0.05f);
  clip.add<ColorLayer>(kWhite);
  place(scene(), "blue.png", {150, 0});
  draw();
  const Pixels plain = frame;

  const auto shader = std::make_shared<Shader>(
      Shader::kUsualVertex, "precision mediump float; void main() { gl_FragColor = vec4(1.0); }");
  ProgramWarmup::getInstance().request({shader});
  draw();
  EXPECT_FALSE(ProgramWarmup::getInstance().pending());
  EXPECT_FALSE(renderer().warmingUp());
  EXPECT_EQ(frame.data, plain.data);
  EXPECT_THAT(colorAt({50, 50}), isColor(0xffffff));
  EXPECT_THAT(colorAt({155, 5}), isColor(0x0000ff));

  Renderer spreading(false, std::chrono::microseconds(0));
  ProgramWarmup::getInstance().request({shader});
  int frames = 0;
  do {
    spreading.render(&scene(), kScreen, {200, 100});
    frame = spreading.readPixels();
    ASSERT_EQ(frame.data, plain.data) << "frame " << frames;
    ++frames;
  } while (spreading.warmingUp() && frames < 1000);
  EXPECT_GT(frames, 50);
  EXPECT_FALSE(spreading.warmingUp());
}

TEST_F(RendererTest, ARingSweepsFromTheTop) {
  auto& ring = scene().add<RadialProgress>("blue.png");
  ring.setPosition(50, 50);
  ring.runAction(act::progressFromTo(1, 100, 0));
  wait(0.75);
  draw();
  EXPECT_THAT(colorAt({58, 58}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({58, 46}), isColor(0x000000));
  EXPECT_THAT(colorAt({45, 55}), isColor(0x000000));
  ring.setReversed(true);
  draw();
  EXPECT_THAT(colorAt({45, 55}), isColor(0x0000ff));
}

// A piece of a sheet that is opaque throughout, with a pixel around it and to the blocks of eight pixels that
// the sheet is looked at in, can be drawn unblended; one that comes nearer to the see-through half is
// blended. Either shows the same pixels. A large opaque piece is drawn unblended in a batch of its own, while
// small ones share a blended batch with their sheet's see-through pieces, so that where the packing puts a
// piece never costs a draw call.
class OpaquePiecesTest : public RendererTest {
 protected:
  OpaquePiecesTest() { m_texture = loadHalfClearSheet("sheet.png", kLarge); }

  Sprite& piece(float x, Vec2 corner, float scale = 1) {
    auto frame = std::make_shared<SpriteFrame>(SpriteFrame{"", m_texture, {x, 0, 20, 20}, {20, 20}, {0, 0}});
    Sprite& sprite = place(scene(), frame, corner);
    sprite.setScale(scale);
    return sprite;
  }

  static constexpr float kOpaque = kLarge / 2.f - 30;
  static constexpr float kNearlyOpaque = kLarge / 2.f - 20;  // sampling reaches the block beside it
  static constexpr float kSeeThrough = kLarge / 2.f;
  static constexpr float kLargeScale = 7;  // a square of 140 pixels

 private:
  TextureRef m_texture;
};

TEST_F(OpaquePiecesTest, DrawsALargeOpaquePieceWithoutBlending) {
  piece(kOpaque, {0, 0}, kLargeScale);
  EXPECT_EQ(draw().drawCalls, 2);
  piece(kNearlyOpaque, {150, 0});
  piece(kSeeThrough, {175, 0});
  EXPECT_EQ(draw().drawCalls, 3);
  EXPECT_THAT(colorAt({5, 5}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({155, 5}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({180, 5}), isColor(0x402080));
}

TEST_F(OpaquePiecesTest, DrawsSmallOpaquePiecesInTheBatchOfTheirSheet) {
  piece(kOpaque, {0, 0});
  piece(kSeeThrough, {40, 0});
  piece(kOpaque, {80, 0});
  EXPECT_EQ(draw().drawCalls, 2);
  EXPECT_THAT(colorAt({5, 5}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({45, 5}), isColor(0x402080));
  EXPECT_THAT(colorAt({85, 5}), isColor(0x0000ff));

  piece(kOpaque, {100, 0}, kLargeScale);
  EXPECT_EQ(draw().drawCalls, 3);
  EXPECT_THAT(colorAt({105, 5}), isColor(0x0000ff));
}

TEST_F(RendererTest, BatchesWithoutChangingTheOrderAndSkipsWhatIsOffScreen) {
  writeImage("pole.png", Pixels(20, kLarge, kBlue));
  for (const float x : {0.f, 40.f, 80.f, 120.f, 500.f}) {
    place(scene(), "flag.png", {x, 0});
    place(scene(), "pole.png", {x + 10, 0});
  }
  const FrameStats stats = draw();
  EXPECT_EQ(stats.drawCalls, 2);
  EXPECT_EQ(stats.triangles, 16);

  place(scene(), "flag.png", {55, 0});
  EXPECT_EQ(draw().drawCalls, 3);
  EXPECT_THAT(colorAt({52, 5}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({60, 5}), isColor(0xff0000));
}

// A shape of more vertices than one draw call can name is drawn whole, in several.
TEST_F(RendererTest, DrawsAShapeOfMoreVerticesThanADrawCallTakes) {
  constexpr int kCorners = 23'000;  // a fan of three vertices for each of its triangles
  constexpr Vec2 kCenter{100, 50};
  std::vector<Vec2> corners;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kCorners;
    corners.push_back(kCenter + 45.f * Vec2(std::cos(angle), std::sin(angle)));
  }
  scene().add<DrawNode>().fillPolygon(corners, Color::hex(0x00ff00));
  EXPECT_EQ(draw().drawCalls, 2);
  for (const float degrees : {10.f, 100.f, 200.f, 300.f, 350.f}) {
    const float angle = glm::radians(degrees);
    EXPECT_THAT(colorAt(kCenter + 30.f * Vec2(std::cos(angle), std::sin(angle))), isColor(0x00ff00))
        << degrees;
  }
}

TEST_F(RendererTest, FreesATextureOnceNothingHoldsIt) {
  writeImage("pole.png", Pixels(20, kLarge, kBlue));
  place(scene(), "pole.png", {0, 0});
  TextureCache::getInstance().remove("pole.png");
  draw();
  EXPECT_THAT(colorAt({5, 5}), isColor(0x0000ff));
  EXPECT_EQ(renderer().textureCount(), 1u);
  scene().removeAllChildren();
  frames(1);
  draw();
  EXPECT_EQ(renderer().textureCount(), 0u);
}

// Pixels may keep their channels red first or blue first, and a texture made in memory need not keep the
// order of the pieces pasted into it, before or after it is first drawn: each shows its own colours.
TEST_F(RendererTest, ShowsImagesMadeInMemoryInTheirColoursWhicheverOrderTheirChannelsKeep) {
  constexpr Pixels::Rgba kYellow{255, 255, 0, 255};
  constexpr Pixels::Rgba kCyan{0, 255, 255, 255};
  for (const ChannelOrder order : {ChannelOrder::RedFirst, ChannelOrder::BlueFirst}) {
    SCOPED_TRACE(static_cast<int>(order));
    const ChannelOrder other =
        order == ChannelOrder::RedFirst ? ChannelOrder::BlueFirst : ChannelOrder::RedFirst;
    const auto arranged = [](int width, Pixels::Rgba fill, ChannelOrder in) {
      Pixels pixels(width, 20, fill);
      pixels.arrange(in);
      return pixels;
    };
    const auto texture = std::make_shared<Texture>(arranged(40, kRed, order));
    texture->paste(arranged(10, kBlue, other), 0, 0);
    texture->paste(arranged(10, kGreen, order), 10, 0);
    scene().removeAllChildren();
    place(scene(), wholeFrame(texture), {0, 0});
    draw();
    EXPECT_THAT(colorAt({5, 5}), isColor(0x0000ff));
    EXPECT_THAT(colorAt({15, 5}), isColor(0x00ff00));
    EXPECT_THAT(colorAt({25, 5}), isColor(0xff0000));

    texture->paste(arranged(10, kYellow, other), 20, 0);
    texture->paste(arranged(10, kCyan, order), 30, 0);
    draw();
    EXPECT_THAT(colorAt({5, 5}), isColor(0x0000ff));
    EXPECT_THAT(colorAt({25, 5}), isColor(0xffff00));
    EXPECT_THAT(colorAt({35, 5}), isColor(0x00ffff));
  }
}

TEST_F(RendererTest, SixteenBitTexturesLoseTheLowBits) {
  draw();
  writeImage("dim.png", Pixels(3, 3, {0x0f, 0x88, 0xff, 255}));
  const ScopedPixelFormat format(PixelFormat::RGBA4444);
  place(scene(), "dim.png", {0, 0});
  Renderer phone(true);
  phone.render(&scene(), kScreen, {200, 100});
  frame = phone.readPixels();
  EXPECT_THAT(colorAt({1, 1}), isColor(0x0088ff));
}

}  // namespace
}  // namespace dusk::test
