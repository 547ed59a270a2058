/*
 * Loads the baked layouts by file name to show that they can be built, and compares rectangles on
 * the phone sheets.
 */
#include "ui/UiTest.h"

namespace dusk::test {
namespace {

using AllLayoutsTest = UiTest;

TEST_F(AllLayoutsTest, EveryBakedLayoutLoadsWithAllItsAssets) {
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(contentDir() / "res/resource")) {
    if (entry.path().extension() != ".csb") continue;
    EXPECT_NO_THROW(make<Layout>(entry.path().filename().string())) << entry.path();
    ++loaded;
  }
  // An empty folder would otherwise pass without a single layout loaded.
  EXPECT_GT(loaded, 0);
}

// Each simulated phone draws its sheet its own way; none may write its note across a button.
TEST_F(AllLayoutsTest, EveryPlatformSheetKeepsItsNoteClearOfItsButtons) {
  for (const std::string form : {"HostSheet", "HostAccount", "HostNotice"}) {
    for (const std::string platform : {"", "Android", "Ios"}) {
      // The empty platform gives the plain "HostSheet.csb", the next "HostSheetAndroid.csb": nine
      // files in all.
      const std::string file = form + platform + ".csb";
      auto& sheet = scene().add<Layout>(file);
      const Rect note = sheet.get("hostNote_Text").worldRect();
      for (const char* button : {"hostCancel_Button", "hostConfirm_Button"})
        EXPECT_FALSE(note.intersects(sheet.get(button).worldRect())) << file << ": " << button;
      // Taken off again so that the sheets do not pile up in the one scene.
      sheet.removeFromParent();
    }
  }
}

}  // namespace
}  // namespace dusk::test
