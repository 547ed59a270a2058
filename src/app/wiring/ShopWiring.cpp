/*
 * Registers the shop, the Vip screen and the first payment screen. The last two take a z-order
 * from the arguments and use 0 when none is given.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/firstpay/FirstPayLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/vip/VipLayer.h"

namespace dusk {

void wireShop(Game&) {
  NavigationMgr& navigator = NavigationMgr::getInstance();
  navigator.registerScreen(FuncType::Shop, [](const ScreenArgs& args) {
    // Only the first opening of a login asks for the gold shop's offers.
    std::optional<GetShop::Reply> goldShop;
    // A null payload is a normal case: it must not be decoded, and the layer gets an empty
    // optional instead.
    if (!args.payload.isNull()) goldShop = wire::decode<GetShop::Reply>(args.payload);
    return make<ShopLayer>(goldShop);
  });
  navigator.registerScreen(FuncType::Vip,
                           [](const ScreenArgs& args) { return make<VipLayer>(args.zOrder.value_or(0)); });
  navigator.registerScreen(FuncType::FirstPay, [](const ScreenArgs& args) {
    return make<FirstPayLayer>(args.zOrder.value_or(0));
  });
}

}  // namespace dusk
