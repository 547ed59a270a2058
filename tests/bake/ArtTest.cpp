/*
 * Bakes small art sources in a temporary folder and checks the results by pixel, by sheet
 * attribute, by the list of jobs that ran or by error text. The fixture wraps a body into a source
 * file, and the tests then run the baker and read its output folder. Tests of rebuilding run it
 * twice over the same folder, since the second run is judged by what the first left behind. The
 * scope test at the end needs no files and evaluates formulas directly.
 */
#include <fmt/format.h>
#include <png.h>

#include "BakeTest.h"
#include "bake/art/ArtKind.h"
#include "bake/art/Scope.h"
#include "bake/pipeline/XmlSource.h"

namespace dusk::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ArtTest : public test::BakeTest {
 protected:
  ArtTest() { m_kinds = {{"art", planArt, "1"}}; }

  void art(const std::string& name, const std::string& body) {
    put("art/" + name + ".xml", "<art>\n" + body + "</art>");
  }

  // The pixel of a baked PNG as "rrggbbaa".
  std::string pixel(const std::string& path, int x, int y) const {
    png_image image{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_file(&image, (out() / path).c_str());
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
    // Four bytes a pixel, rows from the top down: in a picture 20 wide, pixel (5, 2) starts at
    // byte (2 * 20 + 5) * 4 = 180. A place past the end makes at() throw.
    const png_byte* at = &bytes.at((y * image.width + x) * 4);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", at[0], at[1], at[2], at[3]);
  }

  // A frame or attribute that is not there reads as an empty string, so a comparison fails instead
  // of crashing.
  std::string frameAttribute(const std::string& plist, const char* frame, const char* attribute) const {
    const XmlSource sheet(plist, output(plist));
    return sheet.root().find_child_by_attribute("name", frame).attribute(attribute).value();
  }
};

TEST_F(ArtTest, SeveralFilesFillOneSheetWithTrimmedAndSlicedFrames) {
  // The rectangle covers 4x3 of a 20x10 picture. The frame is trimmed to it, and the offset and
  // source size keep where it belongs.
  art("a",
      R"(<sheet name="ui/s"><image name="dot.png" size="20 10"><rect box="5 2 4 3" fill="#f00"/></image></sheet>)");
  // A sliced picture is not trimmed: it keeps its 12x12 though one pixel is drawn. The two slice
  // numbers are written out as four.
  art("b",
      R"(<sheet name="ui/s"><image name="box.png" size="12" slice="3 2"><rect box="4 4 1 1"/></image></sheet>)");
  ASSERT_THAT(run().errors, IsEmpty());

  const std::string plist = "res/ui/s.plist";
  EXPECT_EQ(frameAttribute(plist, "dot.png", "offset"), "5 2");
  EXPECT_EQ(frameAttribute(plist, "dot.png", "source"), "20 10");
  EXPECT_EQ(frameAttribute(plist, "box.png", "slice"), "3 2 3 2");
  EXPECT_THAT(frameAttribute(plist, "box.png", "rect"), testing::EndsWith(" 12 12"));
  EXPECT_EQ(frameAttribute("res/images.xml", "dot.png", "sheet"), "ui/s.plist");

  const auto rect = numbers(frameAttribute(plist, "dot.png", "rect"));
  // Where the frame lands in the sheet is left open; its size is not.
  ASSERT_THAT(rect, ElementsAre(testing::_, testing::_, 4, 3));
  const int x = static_cast<int>(rect[0]), y = static_cast<int>(rect[1]);
  // These two pixels lie diagonally just outside the frame's corners.
  EXPECT_EQ(pixel("res/ui/s.png", x - 1, y - 1), "ff0000ff") << "edges are repeated outward";
  EXPECT_EQ(pixel("res/ui/s.png", x + 4, y + 3), "ff0000ff");
}

TEST_F(ArtTest, StylesPresetsLoopsAndKeyframesDrawWhatTheySay) {
  // "sea.2" is the second colour of "sea", blue. The rectangle fills the left half of an 8x2 tile,
  // so pixel 3 is blue and pixel 4 is empty.
  art("shared/base", R"(<colors sea="#000 #00f" mark="#fff"/>
    <style id="tile" paint="sea.2" size="8 2"><rect box="0 0 {w/2} {h}" fill="{paint}"/><content/></style>)");
  // The lists of "each" advance together: "a" gets black lightened to white and "b" gets "mark".
  // As n counts from 0, their dots sit at x = 6 and x = 7.
  art("own", R"(<colors mark="#0f0"/><style id="glass" is="tile" paint="#f00/50"/>
    <folder name="f">
      <tile name="plain.png"/><glass name="glass.png"/>
      <each id="a b" paint="#000+100 mark"><tile name="{id}.png"><rect box="{6+n} 0 1 2" fill="{paint}"/></tile></each>
      <image name="move%02d.png" size="9 1" frames="3"><rect box="0 0 1 1;8 0 1 1"/></image>
    </folder>)");
  ASSERT_THAT(run().errors, IsEmpty());

  EXPECT_EQ(pixel("res/f/plain.png", 3, 0), "0000ffff");
  EXPECT_EQ(pixel("res/f/plain.png", 4, 0), "00000000");
  // Half opaque red keeps its full ff; premultiplied it would read 80000080.
  EXPECT_EQ(pixel("res/f/glass.png", 0, 0), "ff000080") << "alpha is straight";
  EXPECT_EQ(pixel("res/f/a.png", 6, 0), "ffffffff");
  EXPECT_EQ(pixel("res/f/b.png", 7, 0), "00ff00ff") << "a file's own colour comes first";
  // The keyframes 0 and 8 are spread over three frames, which puts the box at x = 0, 4 and 8.
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_EQ(pixel(fmt::format("res/f/move{:02}.png", frame), (frame - 1) * 4, 0), "000000ff");
  }
}

TEST_F(ArtTest, AnEditToASharedColourRedrawsOnlyThePicturesThatUseIt) {
  art("shared/palette", R"(<colors a="#111" b="#222"/>)");
  art("pictures",
      R"(<each c="a b"><sheet name="{c}"><image name="{c}.png" size="4"><circle r="3" fill="{c}"/></image></sheet></each>)");
  run();
  art("shared/palette", R"(<colors a="#111" b="#333"/>)");
  // The loop makes one sheet per colour, and the edit changes "b" alone.
  EXPECT_THAT(run().baked, ElementsAre("art b.plist"));
}

// A picture depends on every style that it reaches: the one it calls, the one that calls it through `is=`,
// and those that a style of its own file draws inside.
TEST_F(ArtTest, AnEditToASharedStyleRedrawsEveryPictureThatReachesIt) {
  // fmt turns the doubled braces into single ones, so the style keeps its own {fill} parameter and
  // just the default colour varies.
  const auto shared = [&](const std::string& fill) {
    art("shared/styles",
        fmt::format(R"(<style id="ground" fill="{}" size="4"><rect box="0 0 4 4" fill="{{fill}}"/></style>
      <style id="plate" is="ground"/>)",
                    fill));
  };
  shared("#f00");
  art("pictures", R"(<style id="bar" size="4"><plate/></style>
    <sheet name="direct"><ground name="direct.png"/></sheet>
    <sheet name="heir"><plate name="heir.png"/></sheet>
    <sheet name="nested"><bar name="nested.png"/></sheet>
    <sheet name="apart"><image name="apart.png" size="4"><rect box="0 0 4 4" fill="#00f"/></image></sheet>)");
  ASSERT_THAT(run().errors, IsEmpty());
  shared("#0f0");
  // "apart" draws no shared style, so it must be missing here.
  EXPECT_THAT(run().baked, ElementsAre("art direct.plist", "art heir.plist", "art nested.plist"));
  for (const char* sheet : {"direct", "heir", "nested"})
    EXPECT_EQ(pixel(fmt::format("res/{}.png", sheet), 1, 1), "00ff00ff") << sheet;
}

TEST_F(ArtTest, TheSameSourcesGiveTheSameBytesOnAnyNumberOfThreads) {
  art("many", R"x(<repeat s="6"><sheet name="s{s}"><image name="e{s}_%d.png" size="40" cycle="9">
    <circle c="20 20 {4+rand(f+s)*14}" fill="radial #fff #f80/0"/><text y="20">暮{f}</text></image></sheet></repeat>)x");
  ASSERT_THAT(run(1).errors, IsEmpty());
  const auto first = outputs();
  // Takes the manifest away with the pictures; otherwise the second run would find nothing to do.
  std::filesystem::remove_all(out());
  run(4);
  // Six sheets with a picture and a plist each make 12 files, and res/images.xml is the 13th.
  EXPECT_EQ(first.size(), 13u);
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the files' bytes on a failure.
  EXPECT_TRUE(outputs() == first);
}

TEST_F(ArtTest, NamesTheLineAndTheReasonOfAFault) {
  const auto picture = [](const std::string& inside) {
    return "<image name='a.png' size='4'>" + inside + "</image>";
  };
  const std::pair<std::string, std::string> cases[] = {
      {"<image name='a.png' size=4/>", "attribute"},
      {"<image name='a.png'/>", "needs a size"},
      {"<image name='a.png' size='4' slice='2'/>", "nothing to stretch"},
      {"<image name='a.png' size='4' frames='2'/>", "needs a %d"},
      {"<image name='a%d%d.png' size='4' frames='2'/>", "needs a %d"},
      {"<image name='a.png' size='4' tone='red'/>", "no parameter \"tone\""},
      {picture("") + picture(""), "already drawn at art/bad.xml:3"},
      {picture("<buton/>"), "no style \"buton\""},
      {picture("<rect box='0 0 1'/>"), "\"box\" is x y width height"},
      {picture("<rect fill='mauve'/>"), "no colour \"mauve\""},
      {picture("<circle r='{radius}'/>"), "no variable \"radius\""},
      {picture("<circle r='{1/0}'/>"), "not a number"},
      {picture("<each a='1 2' b='1'/>"), "differ in length"},
      {"<again name='a.png' size='4'/>", "draws itself"},
  };
  // The loop lies in the shared file, but the error is expected at the line of the picture that
  // calls the style.
  art("shared/styles", "<style id='again'><again/></style>");
  for (const auto& [line, reason] : cases) {
    art("bad", "<folder name='f'>\n" + line + "\n</folder>");
    EXPECT_THAT(run().errors, ElementsAre(AllOf(StartsWith("art/bad.xml:3: "), HasSubstr(reason)))) << line;
    EXPECT_FALSE(std::filesystem::exists(out() / "res/f/a.png")) << line;
  }
  art("bad", "<particles name='p.plist' texture='gone.png' life='1 0'/>");
  EXPECT_THAT(run().errors, ElementsAre("art/bad.xml:2: no image \"gone.png\""));
}

TEST(ArtScope, WorksOutFormulasAndKeyframes) {
  Scope scope;
  scope.set("t", 0.25);
  scope.set("tone", "amber");
  // With t = 0.25, ramp(t,0,.5) is 0.5, and sin takes degrees. A comparison gives 1 or 0, so
  // "{t*4=1}{t>1}" reads "10". In "0;8;0" t lies halfway through the first of two equal stretches,
  // hence 4. Paths blend number by number: 0 to 4 gives 1, -8 to 8 gives -4, and 4 to 0 gives 3.
  // Colours do not blend; the first one holds here.
  const std::pair<const char*, const char*> cases[] = {
      {"{1+2*3} {(1+2)*3} {8-2-1} {-7%4}", "7 9 5 -3"},
      {"{sin(30)} {max(1, 2)} {ramp(t,0,.5)} {t*4=1}{t>1}", "0.5 2 0.5 10"},
      {"{tone}-{t*80}", "amber-20"},
      {"0;8;0", "4"},
      {"M0-8h4;M4 8h0", "M1 -4h3"},
      {"#102030;#506070", "#102030"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(scope.evaluate(text), expected) << text;
}

}  // namespace
}  // namespace dusk::bake
