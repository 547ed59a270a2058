#include <fmt/format.h>

#include "app/host/HostSheet.h"
#include "core/GameMgr.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "pilot/Sight.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

class HostSheetTest : public GameTest, public testing::WithParamInterface<Platform> {
 protected:
  HostSheetTest() {
    options.build.platform = GetParam();
    launch();
    login();
  }
  static void askLogin(bool secret) {
    HostSheet::ask({.title = "平台账号登录",
                    .message = "输入账号。",
                    .confirm = "登录",
                    .input = "1000001",
                    .asksSecret = secret},
                   [](const auto&) {});
  }
  Widget& sheet() { return dynamic_cast<Widget&>(*shown("HostSheet")); }
  // Whether the rectangle covers anything that the sheet draws over its shade.
  bool coversPartOfWindow(const Rect& rect) {
    const auto covers = [&rect](const auto& self, const Node& node) -> bool {
      return std::ranges::any_of(node.children(), [&](const Node* child) {
        return child->isShown() && (child->worldRect().intersects(rect) || self(self, *child));
      });
    };
    return covers(covers, dynamic_cast<Layout&>(sheet()).root());
  }
  bool showsAny(std::initializer_list<const char*> names) {
    return std::ranges::any_of(names, [this](const char* name) {
      const Widget* widget = sheet().find(name);
      return widget && widget->isVisible();
    });
  }
};

// A sheet shows the fields that it asks for and no others. An order to pay asks for nothing, and its buttons
// follow the order's lines with no band of empty room between.
TEST_P(HostSheetTest, EachSheetShowsWhatItAsksForAndAnOrderIsAsTallAsItsLines) {
  HostSheet::open({.title = "平台支付",
                   .message = "商品：60黄金\n金额：6元\n订单：97-1-1122deaf（1区）",
                   .confirm = "支付"},
                  [](const auto&) {});
  EXPECT_FALSE(showsAny({"hostInput_Image", "hostSecret_Image", "hostKeep_Row"}));
  const Rect message = sheet().get("hostMessage_Text").worldRect();
  const float band = message.y - sheet().get("hostConfirm_Button").worldRect().top();
  EXPECT_GT(band, 0);
  EXPECT_LT(band, message.height);
  tap("hostCancel_Button");
  EXPECT_FALSE(shown("HostSheet"));

  askLogin(false);
  EXPECT_TRUE(sheet().get("hostInput_Image").isVisible());
  EXPECT_FALSE(showsAny({"hostSecret_Image", "hostKeep_Row"}));
  tap("hostCancel_Button");
  askLogin(true);
  for (const char* field : {"hostInput_Image", "hostSecret_Image", "hostKeep_Row"})
    EXPECT_TRUE(sheet().get(field).isVisible()) << field;
}

// The toast that tells why a sheet asks again, such as for a password that the server refused, is on screen
// as the sheet opens; one about what the player did in the sheet comes after. Either stays in sight above the
// sheet's shade, clear of its window, however tall that is.
TEST_P(HostSheetTest, AToastStaysInSightBesideTheSheetsWindowWhicheverCameFirst) {
  constexpr const char* kRefusal = "账号或密码错误！";
  for (const bool toastFirst : {true, false}) {
    for (const bool secret : {true, false}) {
      if (toastFirst) GameMgr::showAlertBar(kRefusal);
      askLogin(secret);
      if (!toastFirst) GameMgr::showAlertBar(kRefusal);
      wait(0.5);
      const Node* toast = pilot::findOnScreen({kRefusal, true});
      ASSERT_TRUE(toast) << toastFirst << secret;
      EXPECT_FALSE(coversPartOfWindow(toast->worldRect())) << toastFirst << secret;
      tap("hostCancel_Button");
      GameMgr::removeAlert();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlatform, HostSheetTest,
                         testing::Values(Platform::Linux, Platform::Android, Platform::IPhone),
                         [](const auto& platform) {
                           return fmt::format("{}", static_cast<int>(platform.param));
                         });

}  // namespace
}  // namespace dusk::test
