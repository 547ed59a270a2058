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

// An order to pay asks for nothing: its sheet shows no field, and its buttons follow the order's lines with
// no band of empty room between. The login on the same phone keeps its fields.
TEST_P(HostSheetTest, AnOrderIsAsTallAsItsLinesAndTheLoginKeepsItsFields) {
  HostSheet::open({.title = "平台支付",
                   .message = "商品：60黄金\n金额：6元\n订单：97-1-1122deaf（1区）",
                   .confirm = "支付"},
                  [](const auto&) {});
  const auto fields = {"hostInput_Image", "hostSecret_Image", "hostKeep_Row"};
  EXPECT_FALSE(showsAny(fields));
  const Rect message = sheet().get("hostMessage_Text").worldRect();
  const float band = message.y - sheet().get("hostConfirm_Button").worldRect().top();
  EXPECT_GT(band, 0);
  EXPECT_LT(band, message.height);
  tap("hostCancel_Button");
  EXPECT_FALSE(shown("HostSheet"));

  HostSheet::ask({.title = "平台账号登录",
                  .message = "输入账号和密码。",
                  .confirm = "登录",
                  .input = "1000001",
                  .asksSecret = true},
                 [](const auto&) {});
  for (const char* field : fields) EXPECT_TRUE(sheet().get(field).isVisible()) << field;
}

INSTANTIATE_TEST_SUITE_P(EveryPlatform, HostSheetTest,
                         testing::Values(Platform::Linux, Platform::Android, Platform::IPhone),
                         [](const auto& platform) {
                           return fmt::format("{}", static_cast<int>(platform.param));
                         });

}  // namespace
}  // namespace dusk::test
