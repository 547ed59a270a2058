#pragma once

#include "core/global/CurrentInstance.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The recharge screen: six packages of gold. A tap opens an order with the server and hands it to the
// platform's payment; what was paid arrives with the refresh after the payment. It leads to the VIP
// privileges, and they lead back here, at the same z order.
class VipLayer : public FeatureScreen, public CurrentInstance<VipLayer> {
 public:
  explicit VipLayer(int zOrder = 0);

  // Puts a new recharge screen on the running scene, over a battle too.
  static void open(int zOrder);

 private:
  void onBack() override;
  void onClosed() override;
  void onExit() override;

  void ClickPay(int package);
  void openTeQuan();

  int m_zOrder;
  bool m_showsBattleAfter = false;
};

}  // namespace dusk
