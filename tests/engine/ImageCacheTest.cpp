/*
 * Tests how images are found, shared, dropped and loaded through FrameCache and TextureCache, and
 * how bad files are reported. Both caches are singletons: a sheet's frames are looked up in the
 * first, their textures in the second, and a sprite keeps its texture alive beyond either.
 * Background loads are started with loadAsync and finish when a frame runs, and faults are
 * gathered until takeMissing() and `errors` are read, so the tests run frames before they look.
 */
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;

class ImageCacheTest : public DrawingTest {
 protected:
  FrameCache& frameCache = FrameCache::getInstance();
  TextureCache& textures = TextureCache::getInstance();
};

// Both the sheet and a loose file offer icon.png; the size of 4 by 4 instead of 9 by 9 tells which
// was taken. Asking for the frame is also what loads its sheet.
TEST_F(ImageCacheTest, FindsAFrameThroughTheIndexBeforeAFileOfThatName) {
  writeSheet("sheet", {"icon.png"});
  writeImage("icon.png", Pixels(9, 9));
  writeImage("loose.png", Pixels(7, 5));
  EXPECT_FALSE(frameCache.isLoaded("icon.png"));
  EXPECT_EQ(loadImage("icon.png")->size, Size(4, 4));
  EXPECT_TRUE(frameCache.isSheetLoaded("sheet.plist"));
  EXPECT_EQ(loadImage("loose.png")->size, Size(7, 5));
}

TEST_F(ImageCacheTest, ASpriteSurvivesTheUnloadingOfItsSheet) {
  writeSheet("sheet", {"icon.png"});
  Sprite& sprite = scene().add<Sprite>("icon.png");
  frameCache.removeSheet("sheet.plist");
  textures.remove("sheet.png");
  EXPECT_FALSE(frameCache.isLoaded("icon.png"));
  draw();
  EXPECT_THAT(colorAt({1, 1}), isColor(0xff0000));
  // Loading again must find the texture the sprite still holds, not make a second copy beside it.
  EXPECT_EQ(loadImage("icon.png")->texture, sprite.frame()->texture);
}

TEST_F(ImageCacheTest, PurgesOnlyWhatNobodyHolds) {
  for (const char* name : {"held.png", "small.png", "other.png"}) {
    writeImage(name, Pixels(1, 1));
    textures.load(name);
  }
  const TextureRef held = textures.find("held.png");
  // Given a name, the purge spares other.png, though nobody holds that either; without one it
  // takes all but the held texture.
  textures.removeUnused("small");
  EXPECT_THAT(textures.names(), ElementsAre("held.png", "other.png"));
  textures.removeUnused();
  EXPECT_THAT(textures.names(), ElementsAre("held.png"));
}

TEST_F(ImageCacheTest, BackgroundLoadsCompleteLaterInTheFormatOfTheirStart) {
  writeImage("sky.png", Pixels(1024, 512));
  textures.setDecodesAhead(true);
  std::vector<TextureRef> loaded;
  // The format lives in the loop's header and ends with the loop, before the frame that completes
  // the loads, so RGB565 can only come from the moment of the request.
  for (const ScopedPixelFormat format(PixelFormat::RGB565); const char* name : {"sky.png", "absent.png"}) {
    textures.loadAsync(name, [&](const TextureRef& texture) { loaded.push_back(texture); });
  }
  EXPECT_TRUE(loaded.empty());
  frames(1);
  // The callback is called for the absent file as well, with null, and in the order of the
  // requests.
  ASSERT_THAT(loaded, ElementsAre(textures.find("sky.png"), nullptr));
  EXPECT_EQ(loaded[0]->format(), PixelFormat::RGB565);
  EXPECT_THAT(takeMissing(), ElementsAre("absent.png"));
}

TEST_F(ImageCacheTest, LargeImagesOfAnOpeningScreenAreDecodedAheadAndABadOneIsStillReported) {
  textures.setDecodesAhead(true);
  writeImage("wide.png", Pixels(1024, 512, {0, 0, 255, 255}));
  // The length is given because the text holds zero bytes. The file stops within the PNG header,
  // before any pixels, so its decoding can start but not succeed.
  writeAsset("cut.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x04\0\0\0\x02\0", 24));
  writeImage("later.png", Pixels(1024, 512));
  scene().add<Sprite>("later.png");
  EXPECT_FALSE(textures.find("later.png")->decoded().valid()) << "only while a screen is made";
  // Decoding ahead needs this scope as well as the setting: later.png, added before it, has no
  // decoding under way.
  const ScopedDecodingAhead opening;
  for (const char* name : {"wide.png", "cut.png"}) {
    scene().add<Sprite>(name).setPosition(kScreen.center());
    EXPECT_TRUE(textures.find(name)->decoded().valid()) << name;
  }
  draw();
  EXPECT_THAT(colorAt(kScreen.center()), isColor(0x0000ff));
  EXPECT_THAT(takeMissing(), ElementsAre(testing::EndsWith("cut.png")));
}

// A sheet that the loading screen decodes waits packed, and is drawn as its file is: colour, clear parts and
// all, whether a screen unpacks it ahead or its first draw does.
TEST_F(ImageCacheTest, BackgroundLoadsWaitPackedAndAreDrawnAsTheirFiles) {
  // The left half is red; the right is clear above and blue below. Image rows run downwards and
  // scene heights upwards, so blue is looked for at y = 25 and clear at y = 75.
  Pixels sheet(1024, 512, {255, 0, 0, 255});
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = sheet.width / 2; x < sheet.width; ++x)
      sheet.at(x, y) = y < sheet.height / 2 ? Pixels::Rgba{} : Pixels::Rgba{0, 0, 255, 255};
  }
  writeAsset("cut.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x04\0\0\0\x02\0", 24));
  textures.setDecodesAhead(true);
  int loaded = 0;
  for (const char* name : {"drawn.png", "opened.png", "cut.png"}) {
    if (name != std::string_view("cut.png")) writeImage(name, sheet);
    textures.loadAsync(name, [&](const TextureRef&) { ++loaded; });
  }
  frames(1);
  // The damaged file counts too: its callback comes like the others, or a loading screen that
  // waits for the count would never end.
  ASSERT_EQ(loaded, 3);
  {
    const ScopedDecodingAhead opening;
    // Loading it again inside the scope has opened.png unpacked ahead, while drawn.png is left for
    // its first draw.
    textures.load("opened.png");
  }
  for (const char* name : {"drawn.png", "opened.png", "cut.png"}) {
    SCOPED_TRACE(name);
    scene().removeAllChildren();
    Sprite& sprite = scene().add<Sprite>(name);
    sprite.setAnchor({0, 0});
    sprite.setScale(kScreen.width / sheet.width);
    draw();
    // The damaged picture has no colours to check, but it must be drawn without harm and be
    // reported once in the end.
    if (name == std::string_view("cut.png")) continue;
    EXPECT_THAT(colorAt({50, 25}), isColor(0xff0000));
    EXPECT_THAT(colorAt({150, 25}), isColor(0x0000ff));
    EXPECT_THAT(colorAt({150, 75}), isColor(0x000000));
  }
  EXPECT_THAT(takeMissing(), ElementsAre(testing::EndsWith("cut.png")));
}

TEST_F(ImageCacheTest, BadFilesAreReportedAndTheGameGoesOn) {
  writeAsset("text.png", "this is no picture, whatever its name");
  writeAsset("cut.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x08", 24));
  for (const char* name : {"absent.png", "text.png", "cut.png", ""}) scene().add<Sprite>(name);
  // findImage merely asks: optional.png is absent from the list of missing files below.
  EXPECT_FALSE(frameCache.findImage("optional.png"));
  draw();
  // The damaged ones reach the trap once the frame is over.
  frames(1);
  EXPECT_THAT(takeMissing(), ElementsAre("absent.png", "cut.png", "text.png"));
  // Taking the errors out leaves the list empty, so that the sheet's error is later seen alone.
  EXPECT_THAT(std::exchange(errors, {}),
              testing::UnorderedElementsAre(testing::StartsWith("text.png: not a PNG"),
                                            testing::StartsWith("cut.png: cannot read")));

  writeSheet("sheet", {});
  // Replaces the description just written with one whose rect holds a word in place of a number,
  // so the fault lies in the description.
  writeAsset("sheet.plist", R"(<sheet><frame name="a.png" rect="0 0 wide 4"/></sheet>)");
  EXPECT_FALSE(frameCache.addSheet("sheet.plist"));
  // A second try fails again but adds no second report, as the single entries below show.
  EXPECT_FALSE(frameCache.addSheet("sheet.plist"));
  frames(1);
  EXPECT_FALSE(frameCache.isSheetLoaded("sheet.plist"));
  EXPECT_THAT(takeMissing(), ElementsAre("sheet.plist"));
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(testing::StartsWith("sheet.plist: rect=")));
}

}  // namespace
}  // namespace dusk::test
