/*
 * Tests text from line breaking to drawn glyphs. Breaking and measuring are checked by numbers
 * alone; the rest draws labels and finds the box around bright pixels of one colour channel, so
 * fills, outlines and digits are given colours that keep them apart.
 */
#include "engine/text/AtlasLabel.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

class TextTest : public DrawingTest {
 protected:
  // The box around the pixels of the frame in which that channel is bright, in the scene's units.
  Rect inkBox(int channel) const {
    // Starts inside out, so that the first bright pixel sets both corners; without one the size
    // comes out negative.
    Vec2 low(1e6f), high(0);
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        // Rows of the frame run from the top down, while the scene's y runs up.
        if (frame.at(x, frame.height - 1 - y)[channel] < 128) continue;
        low = glm::min(low, Vec2(x, y));
        high = glm::max(high, Vec2(x + 1, y + 1));
      }
    }
    // A frame of double density has twice the pixels, so results compare at any density.
    const float scale = kScreen.width / static_cast<float>(frame.width);
    return {low * scale, Size((high.x - low.x) * scale, (high.y - low.y) * scale)};
  }
};

TEST_F(TextTest, WrapsChineseAndLatin) {
  // At size 20 a Chinese character is 20 wide, so four fill 80. A closing mark may not begin a
  // line and takes the character before it along; an opening one may not end a line. Numbers break
  // only when longer than a line, each line takes at least one character, and width 0 sets no
  // limit.
  const struct {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"暮色防线暮色", 80, {"暮色防线", "暮色"}},
      {"暮色防线。完", 80, {"暮色防", "线。完"}},
      {"暮色防（线）", 80, {"暮色防", "（线）"}},
      {"hold the line", 90, {"hold the", "line"}},
      {"暮色防100金", 80, {"暮色防", "100金"}},
      {"000000", 50, {"0000", "00"}},
      {"暮色", 1, {"暮", "色"}},
      {"暮\r\n\n色", 0, {"暮", "", "色"}},
      {"a\xff", 0, {"a\uFFFD"}},
      {"", 80, {}},
  };
  for (const auto& [text, width, expected] : cases) {
    std::vector<std::string> lines;
    for (const TextLine& line : breakLines(text, {.size = 20}, width))
      lines.push_back(utf8::encode(line.characters));
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST_F(TextTest, ALabelIsMeasuredAtOnce) {
  Label& label = scene().add<Label>("暮色防线", TextStyle{.size = 20});
  EXPECT_EQ(label.contentSize(), Size(80, 24));
  // Two characters of 20 fit into 50, which makes two lines of 24; at size 10 all four take 40 and
  // fit into one.
  label.setBox({50, 0});
  EXPECT_EQ(label.contentSize(), Size(50, 48));
  label.setFontSize(10);
  EXPECT_EQ(label.lineCount(), 1);
}

TEST_F(TextTest, IsAlignedAndEvenlyOutlinedInBothFontsAtAnyDensity) {
  for (const Font font : {Font::Text, Font::Heading}) {
    for (const int density : {1, 2}) {
      scene().removeAllChildren();
      Label& label = scene().add<Label>("国", TextStyle{40, Color::hex(0xff0000), font, 3,
                                                        Color::hex(0x00ff00), HAlign::Right, VAlign::Center});
      label.setBox(kScreen);
      label.setPosition(kScreen.center());
      EXPECT_EQ(draw(density).drawCalls, 1);
      const Rect fill = inkBox(0);
      const Rect border = inkBox(1);
      EXPECT_NEAR(fill.center().y, 50, 2);
      EXPECT_NEAR(fill.right(), 197, 4);
      EXPECT_NEAR(border.center().y, fill.center().y, 0.6);
      EXPECT_NEAR(fill.x - border.x, 3, 1);
    }
  }
}

TEST_F(TextTest, TheHeadingFontBorrowsWhatItLacksAndWhatNeitherHasIsMissing) {
  Fonts& fonts = Fonts::getInstance();
  // The widths differ, so the heading font has this character itself; the next one has equal
  // pixels in both, so it is borrowed.
  EXPECT_LT(fonts.advance(Font::Heading, U'国'), fonts.advance(Font::Text, U'国'));
  EXPECT_EQ(fonts.render(Font::Heading, U'龘', 20, 0).pixels.data,
            fonts.render(Font::Text, U'龘', 20, 0).pixels.data);
  EXPECT_THAT(takeMissing(), testing::IsEmpty());

  // A character of the private area, which no font has.
  scene().add<Label>("暮\n色\U000F0001").setPosition(50, 50);
  draw();
  EXPECT_THAT(takeMissing(), testing::ElementsAre("glyph U+F0001"));
}

TEST_F(TextTest, LabelsKeepTheirGlyphsWhenTheAtlasFillsUp) {
  scene().add<Label>("暮色").setPosition(50, 50);
  draw();
  const Pixels before = frame;
  // These glyphs are never drawn. They only take up room in the atlas that the label already on
  // screen draws from.
  for (char32_t character = U'丰'; character < U'丰' + 120; ++character) {
    GlyphAtlas::getInstance().get({Font::Text, character, GlyphAtlas::kLargestPixelSize, 0});
  }
  draw();
  EXPECT_TRUE(frame.data == before.data);
  scene().add<Label>("防").setPosition(120, 50);
  draw();
  scene().add<Label>("线").setPosition(160, 50);
  EXPECT_EQ(draw().drawCalls, 2);
  EXPECT_NEAR(inkBox(0).right(), 170, 3);
}

TEST_F(TextTest, AtlasDigitsComeFromTheirCells) {
  Pixels digits(30, 10, {255, 0, 0, 255});
  // Paints the third cell green, the one for the digit 2. The picture has no cells for the minus
  // sign or the 9, which stay blank but keep their width, so the 0 is drawn at x 30.
  for (int i = 0; i < 100; ++i) digits.at(20 + i % 10, i / 10) = {0, 255, 0, 255};
  writeImage("digits.png", digits);
  EXPECT_EQ(scene().add<AtlasLabel>("2-90", "digits.png", Size(10, 10)).contentSize(), Size(40, 10));
  draw();
  EXPECT_EQ(inkBox(1), Rect(0, 0, 10, 10));
  EXPECT_EQ(inkBox(0), Rect(30, 0, 10, 10));
}

}  // namespace
}  // namespace dusk::test
