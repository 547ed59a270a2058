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
  EXPECT_GT(loaded, 0);
}

// Each simulated phone draws its sheet its own way; none may write its note across a button.
TEST_F(AllLayoutsTest, EveryPlatformSheetKeepsItsNoteClearOfItsButtons) {
  for (const char* file : {"HostSheet.csb", "HostNotice.csb", "HostSheetAndroid.csb", "HostSheetIos.csb"}) {
    auto& sheet = scene().add<Layout>(file);
    const Rect note = sheet.get("hostNote_Text").worldRect();
    for (const char* button : {"hostCancel_Button", "hostConfirm_Button"})
      EXPECT_FALSE(note.intersects(sheet.get(button).worldRect())) << file << ": " << button;
    sheet.removeFromParent();
  }
}

// A sheet that only tells, such as an order to pay, is as tall as its message: the buttons follow the order's
// lines closely, with no band of the login's empty fields between.
TEST_F(AllLayoutsTest, ASheetWithoutFieldsFollowsItsMessageWithItsButtons) {
  auto& sheet = scene().add<Layout>("HostNotice.csb");
  auto& message = sheet.get<Text>("hostMessage_Text");
  message.setText("商品：60黄金\n金额：6元\n订单：97-1-1122deaf（1区）");
  const float band = message.worldRect().y - sheet.get("hostConfirm_Button").worldRect().top();
  EXPECT_GT(band, 0);
  EXPECT_LT(band, 2 * message.worldRect().height / 3);
  sheet.removeFromParent();
}

}  // namespace
}  // namespace dusk::test
