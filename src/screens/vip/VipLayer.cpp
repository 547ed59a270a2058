/*
 * Shows six gold packages as buttons, fills each from its recharge row and turns a tap into an
 * order followed by a platform payment. The constructor wires a button only if its package has a
 * row, and the later steps rely on that. The order's reply brings the OrderId that the payment
 * needs, so the payment starts from the reply and not from the tap.
 */
#include "screens/vip/VipLayer.h"

#include <fmt/format.h>

#include "core/global/ListenerEvent.h"
#include "core/native/NativeBridge.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/Widgets.h"
#include "rules/protocol/commands/Recharge.h"
#include "screens/vip/TeQuanLayer.h"

namespace dusk {
namespace {

constexpr int kPackages = 6;
constexpr Seconds kNearSlide = 0.2;
constexpr Seconds kFarSlide = 0.3;

// The packages come in from the right, but for the first of each row, which stands still; all of them leave
// downwards.
std::vector<SlidingPanel> packageSlides() {
  std::vector<SlidingPanel> panels{{"Image_topBg", Side::Top}};
  for (int i : {1, 4}) panels.push_back({fmt::format("Button_{}", i), Side::Right, 0, 0, Side::Bottom});
  for (int i : {2, 5})
    panels.push_back({fmt::format("Button_{}", i), Side::Right, 0, kNearSlide, Side::Bottom});
  for (int i : {3, 6})
    panels.push_back({fmt::format("Button_{}", i), Side::Right, 0, kFarSlide, Side::Bottom});
  return panels;
}

}  // namespace

VipLayer::VipLayer(int zOrder)
    : RechargeScreen(FullScreen{.name = "VipLayer",
                                .layout = "vipLayer.csb",
                                .title = "text_pay_vipLayer.png",
                                .panels = packageSlides(),
                                .dim = 0,
                                .removeDelay = 0.3,
                                .single = true},
                     zOrder) {
  becomeCurrent(*this);
  for (int i = 1; i <= kPackages; ++i) {
    const RechargeRow* row = tables().Recharge.find(i);
    Widget& button = get(fmt::format("Button_{}", i));
    button.setVisible(row != nullptr);
    // A hidden button gets no tap handler, so ClickPay is only reached with an id that has a row
    // and its `at` finds it.
    if (!row) continue;
    button.get("Image_hot").setVisible(i == 1);
    button.get<Text>("Text_money").setText(std::to_string(row->Rmb));
    button.get<Text>("Text_content").setText(fmt::format("黄金{}", row->Gold));
    button.onTap([this, i] { ClickPay(i); });
  }
  onTap("Button_tequan", [this] { openTeQuan(); });
}

void VipLayer::onExit() {
  FeatureScreen::onExit();
  ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_FIRSTPAYLAYER_BUTTON);
}

void VipLayer::ClickPay(int package) {
  const RechargeRow& row = tables().Recharge.at(package);
  // The callback owns a copy of the row and does not hold `this`, so it needs nothing from the
  // screen when the reply comes. With Gold 60 the button reads "黄金60" and the payment is named
  // "60黄金".
  socketInit::create(CreateOrder{row.Id}, [row](const CreateOrder::Reply& reply) {
    NativeBridge::createPay(row.Id, row.Rmb, fmt::format("{}黄金", row.Gold), reply.OrderId);
  });
}

void VipLayer::openTeQuan() {
  // A second tap while the screen slides out would otherwise open the privileges twice.
  if (isClosing()) return;
  open<TeQuanLayer>(zOrder());
  close();
}

}  // namespace dusk
