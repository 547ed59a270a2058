#include <fmt/format.h>

#include "app/host/HostSheet.h"
#include "engine/widget/Widgets.h"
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
  Widget& sheet() { return dynamic_cast<Widget&>(*shown("HostSheet")); }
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

  const auto login = [](bool secret) {
    HostSheet::ask({.title = "平台账号登录",
                    .message = "输入账号。",
                    .confirm = "登录",
                    .input = "1000001",
                    .asksSecret = secret},
                   [](const auto&) {});
  };
  login(false);
  EXPECT_TRUE(sheet().get("hostInput_Image").isVisible());
  EXPECT_FALSE(showsAny({"hostSecret_Image", "hostKeep_Row"}));
  tap("hostCancel_Button");
  login(true);
  for (const char* field : {"hostInput_Image", "hostSecret_Image", "hostKeep_Row"})
    EXPECT_TRUE(sheet().get(field).isVisible()) << field;
}

INSTANTIATE_TEST_SUITE_P(EveryPlatform, HostSheetTest,
                         testing::Values(Platform::Linux, Platform::Android, Platform::IPhone),
                         [](const auto& platform) {
                           return fmt::format("{}", static_cast<int>(platform.param));
                         });

}  // namespace
}  // namespace dusk::test
