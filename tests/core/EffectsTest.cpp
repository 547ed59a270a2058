/*
 * Checks the visual effects by drawing them and reading pixels back, or by letting time pass and
 * looking at the nodes. The fixture writes a small sheet with deliberate gaps, which the sequence,
 * battle effect and kill number tests rely on. Several tests also check what an effect leaves
 * behind: loaded sheets, child nodes and positions.
 */
#include "core/effects/ActionUtil.h"
#include "core/effects/AnimationUtil.h"
#include "core/effects/ShaderEffects.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

class EffectsTest : public DrawingTest {
 protected:
  EffectsTest() {
    // There is no boom_003 and no digit above 2, so that gaps can be tested.
    writeSheet("fx", {"boom_001.png", "boom_002.png", "boom_004.png", "n0.png", "n1.png", "n2.png"});
  }

  // The handle becomes empty when the sprite removes itself, which the tests use to see its end.
  Handle<Sprite> playBoom(ActionUtil::SequenceOptions options) {
    return &scene().addChild(
        ActionUtil::SequenceFrame("fx.plist", "boom_%03d.png", 4, 0.1, std::move(options)));
  }
  static bool isSheetLoaded() { return FrameCache::getInstance().isSheetLoaded("fx.plist"); }
};

TEST_F(EffectsTest, GreyIgnoresTintAndOpacityUntilItIsReset) {
  scene().add<ColorLayer>(Color::hex(0x0000ff));
  Sprite& red = scene().add<Sprite>("n0.png");
  red.setOpacity(102);
  // Opacity 102 is 0.4, so after the reset red over blue gives 0x66 red and 0x99 blue. Two of the
  // effects draw opaque grey; the fading one mixes a fifth of the grey 0x36 with four fifths of
  // the blue.
  const std::pair<void (*)(Node&), std::uint32_t> cases[] = {{ShaderEffects::setGreyEffect, 0x363636},
                                                             {ShaderEffects::setGreyFadeEffect, 0x0b0bd7},
                                                             {ShaderEffects::setGreyEffect1, 0x666666},
                                                             {ShaderEffects::resetGLState, 0x660099}};
  for (const auto& [set, color] : cases) {
    set(red);
    draw();
    EXPECT_THAT(colorAt({1, 1}), isColor(color));
  }
}

TEST_F(EffectsTest, ASequencePlayedOnceSkipsMissingFramesAndUnloadsTheSheetItLoaded) {
  bool done = false;
  const auto boom = playBoom({.loop = false, .onDone = [&] { done = true; }});
  // Three frames exist, so the third one on screen is number 4, and the sequence ends after 0.3
  // seconds.
  wait(0.25);
  EXPECT_EQ(boom->frame()->name, "boom_004.png");
  EXPECT_TRUE(isSheetLoaded() && !done);
  wait(0.1);
  EXPECT_TRUE(done && !boom);
  EXPECT_FALSE(isSheetLoaded() || TextureCache::getInstance().find("fx.png"));
}

TEST_F(EffectsTest, ALoopPausesFirstAndLeavesAnothersSheetAlone) {
  // Loaded beforehand by someone else, so the sequence must not unload it when it goes.
  FrameCache::getInstance().addSheet("fx.plist");
  const auto boom = playBoom({.loopPause = 2});
  wait(1.95);
  EXPECT_EQ(boom->frame()->name, "boom_001.png");
  wait(0.2);
  EXPECT_EQ(boom->frame()->name, "boom_002.png");
  // A round takes 2.3 seconds, the pause of 2 and three frames of 0.1, so the same frame is
  // showing again.
  wait(2.3);
  EXPECT_EQ(boom->frame()->name, "boom_002.png");
  boom->removeFromParent();
  EXPECT_TRUE(isSheetLoaded());
}

TEST_F(EffectsTest, WithoutAFirstFrameThereIsNoSprite) {
  EXPECT_FALSE(ActionUtil::SequenceFrame("", "bang_%d.png", 3, 0.1));
  EXPECT_THAT(takeMissing(), testing::ElementsAre("bang_1.png"));
}

TEST_F(EffectsTest, ABattleEffectEndsAtTheFirstGapAndIsGoneBeforeItsCallback) {
  std::vector<int> childrenAtEnd;
  const auto note = [&] { childrenAtEnd.push_back(scene().childCount()); };
  scene().addChild(AnimationUtil::createEffectAni("boom", 0.1, false, note));
  scene().addChild(AnimationUtil::createPhysicsEffectAni("boom", 0.12, false, note));
  // Both stop before the missing third frame, at 0.2 and 0.24 seconds. Each is already removed
  // when its callback counts, so the first sees only the other one and the second sees none.
  wait(0.25);
  EXPECT_THAT(childrenAtEnd, testing::ElementsAre(1, 0));
}

TEST_F(EffectsTest, OverlappingShakesEndWhereTheyBegan) {
  Node& view = scene().add();
  ActionUtil::shakeScreen(view);
  wait(0.08);
  EXPECT_GT(view.position().x, 10);
  // Begins while the view is displaced. If it took that place as its origin, the view would not
  // end at zero.
  ActionUtil::shakeScreen(view);
  wait(0.17);
  EXPECT_NEAR(glm::length(view.position()), 0, 1e-3);
}

TEST_F(EffectsTest, KillNumbersAreAlignedAndLeaveAMissingDigitsPlaceEmpty) {
  KillNum& number = scene().addChild(ActionUtil::createKillNum(120, "n", 27, HAlign::Right));
  const auto places = [&] {
    std::vector<float> xs;
    for (const Node* digit : number.children().at(0)->children()) xs.push_back(digit->worldPosition().x);
    return xs;
  };
  // Three digits of 27 make 81, ending at 0, so the first centre lies at -81 + 13.5.
  EXPECT_THAT(places(), testing::ElementsAre(-67.5, -40.5, -13.5));
  number.setString(27);
  // The 7 is missing, but the 2 does not move up to -13.5 in its place.
  EXPECT_THAT(places(), testing::ElementsAre(-40.5));
  EXPECT_THAT(takeMissing(), testing::ElementsAre("n7.png"));
}

}  // namespace
}  // namespace dusk::test
