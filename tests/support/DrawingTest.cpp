/*
 * Gives a test its own content folder and draws its scene offscreen, so that pixels can be
 * compared. Assets must be written before they are loaded. `draw` fills `frame`, which `colorAt`
 * then reads, so a test has to draw again after it changes the scene.
 */
#include "support/DrawingTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/base/ContentPaths.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/TextureCache.h"

namespace dusk::test {
namespace {

// The window is made once at this scale, 400 by 200 pixels, so `draw` should not be asked for a
// larger one.
constexpr int kLargestPixelScale = 2;

PixelSize pixelsOf(Size size, int scale) {
  return {static_cast<int>(size.width) * scale, static_cast<int>(size.height) * scale};
}

// Compares red, green and blue only; alpha may differ freely.
MATCHER_P(IsNear, rgb, fmt::format("is about {:06x}", rgb)) {
  constexpr int kRounding = 2;
  const Color wanted = Color::hex(rgb);
  *result_listener << fmt::format("which is {:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <=
         kRounding;
}

}  // namespace

DrawingTest::DrawingTest() {
  create_directory(m_content.path() / "res");
  ContentPaths::getInstance().setRoot(m_content.path());
  director.setVisibleSize(kScreen);
}

void DrawingTest::writeAsset(std::string_view name, std::string_view text) {
  std::ofstream(m_content.path() / "res" / name) << text;
}

void DrawingTest::writeImage(std::string_view name, const Pixels& pixels) {
  writePng(pixels, m_content.path() / "res" / name);
}

TextureRef DrawingTest::loadHalfClearSheet(std::string_view name, int width) {
  Pixels sheet(width, 40, kBlue);
  for (int y = 0; y < 40; ++y)
    for (int x = width / 2; x < width; ++x) sheet.at(x, y) = {0, 0, 128, 128};
  writeImage(name, sheet);
  scene().add<ColorLayer>(Color::hex(0x804000));
  return TextureCache::getInstance().load(name);
}

void DrawingTest::writeSheet(const std::string& name, const std::vector<std::string>& frames) {
  std::string sheet;
  std::string index;
  for (const std::string& frameName : frames) {
    // All frames show the same 4 by 4 area, so they differ in name but not in looks.
    sheet += fmt::format(R"(<frame name="{}" rect="0 0 4 4" source="4 4"/>)", frameName);
    index += fmt::format(R"(<frame name="{}" sheet="{}.plist"/>)", frameName, name);
  }
  writeAsset(name + ".plist", "<sheet>" + sheet + "</sheet>");
  writeAsset("images.xml", "<images>" + index + "</images>");
  writeImage(name + ".png", Pixels(4, 4, {255, 0, 0, 255}));
}

std::vector<std::string> DrawingTest::takeMissing() {
  // The list is taken before `emplace` puts a fresh `ContentPaths` in place. The new one knows no
  // root, so it has to be set again.
  const auto missing = ContentPaths::getInstance().missing();
  processContext().emplace<ContentPaths>().setRoot(m_content.path());
  return {missing.begin(), missing.end()};
}

FrameStats DrawingTest::draw(int pixelScale) {
  // The window and renderer are made on the first draw, so tests that never draw need neither. The
  // window comes first because the renderer needs its graphics context.
  if (!m_renderer) {
    m_window.emplace(GlWindow::Kind::Offscreen, "test", pixelsOf(kScreen, kLargestPixelScale));
    m_renderer.emplace();
  }
  const FrameStats stats = m_renderer->render(&scene(), kScreen, pixelsOf(kScreen, pixelScale));
  frame = m_renderer->readPixels();
  return stats;
}

Color DrawingTest::colorAt(Vec2 place) const {
  // At two pixels a unit, the place (10, 20) is pixel (20, 40). Scene heights count upwards and
  // image rows downwards, so that is row 200 - 1 - 40 = 159.
  const glm::ivec2 pixel(place * (static_cast<float>(frame.width) / kScreen.width));
  const auto [r, g, b, a] = frame.at(pixel.x, frame.height - 1 - pixel.y);
  return {r, g, b, a};
}

int largestDifference(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height) return 255;
  int largest = 0;
  for (std::size_t i = 0; i < a.data.size(); ++i) {
    for (int channel = 0; channel < 3; ++channel)
      largest = std::max(largest, std::abs(a.data[i][channel] - b.data[i][channel]));
  }
  return largest;
}

testing::Matcher<Color> isColor(std::uint32_t rgb) { return IsNear(rgb); }

}  // namespace dusk::test
