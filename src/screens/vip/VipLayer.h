#pragma once

#include "core/global/CurrentInstance.h"
#include "screens/vip/RechargeScreen.h"

namespace dusk {

// The recharge screen: six packages of gold. A tap opens an order with the server and hands it to the
// platform's payment; what was paid arrives with the refresh after the payment. It leads to the VIP
// privileges, and they lead back here, at the same z order.
class VipLayer : public RechargeScreen, public CurrentInstance<VipLayer> {
 public:
  explicit VipLayer(int zOrder = 0);

 private:
  void onExit() override;

  void ClickPay(int package);
  void openTeQuan();
};

}  // namespace dusk
