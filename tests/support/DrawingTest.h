#pragma once

#include <gmock/gmock.h>

#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace dusk::test {

inline constexpr Pixels::Rgba kRed{255, 0, 0, 255};
inline constexpr Pixels::Rgba kGreen{0, 255, 0, 255};
inline constexpr Pixels::Rgba kBlue{0, 0, 255, 255};

// An engine whose content is only what the test writes, and whose scene can be drawn and looked at.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest();

  void writeAsset(std::string_view name, std::string_view text);
  void writeImage(std::string_view name, const Pixels& pixels);
  // Writes and loads a sheet `width` by 40 pixels, opaque blue on its left half and half see-through on its
  // right, over a brown backdrop in the scene: its pieces show whether they are drawn blended.
  TextureRef loadHalfClearSheet(std::string_view name, int width);
  // Writes "<name>.plist" and its image: frames of those names, four pixels square, and an index of them.
  void writeSheet(const std::string& name, const std::vector<std::string>& frames);
  // The assets that were missed so far, which then no longer fail the test.
  std::vector<std::string> takeMissing();

  // Draws the scene into `frame`, with `pixelScale` pixels for each unit.
  FrameStats draw(int pixelScale = 1);
  // The colour in `frame` at a place of the scene.
  Color colorAt(Vec2 place) const;
  Renderer& renderer() { return *m_renderer; }

  // A sprite of that image with its lower-left corner at `corner`.
  template <class Image>
  static Sprite& place(Node& parent, Image image, Vec2 corner) {
    Sprite& sprite = parent.add<Sprite>(image);
    sprite.setAnchor({0, 0});
    sprite.setPosition(corner);
    return sprite;
  }

  static constexpr Size kScreen{200, 100};
  Pixels frame;

 private:
  TempDir m_content;
  std::optional<GlWindow> m_window;
  std::optional<Renderer> m_renderer;
};

// The most that a colour channel of one frame differs from the other's, or 255 if their sizes differ.
int largestDifference(const Pixels& a, const Pixels& b);

// How far a frame may differ from the same scene drawn in other pieces. The renderer fills a tile that holds
// only upright quads in 8-bit steps, which round a filtered sample down by a level or two, and whether a tile
// is filled so depends on everything drawn in it; a piece that moved or went missing differs by far more.
inline constexpr int kPieceRounding = 2;

// Matches a colour that differs from 0xRRGGBB by no more than rounding.
testing::Matcher<Color> isColor(std::uint32_t rgb);

}  // namespace dusk::test
