#pragma once

#include "core/state/Data.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The recharge screen and the VIP privileges, which take each other's place at one z order over whatever
// asked for them, a battle too. Their return button shows a battle that they covered again; a switch to the
// other leaves it covered.
class RechargeScreen : public FeatureScreen {
 public:
  // Puts a new one on the running scene at `zOrder`.
  template <class Screen>
  static void open(int zOrder) {
    Data::getInstance().mScene->addChild(make<Screen>(zOrder), zOrder);
  }

 protected:
  RechargeScreen(FullScreen spec, int zOrder) : FeatureScreen(std::move(spec)), m_zOrder(zOrder) {}

  int zOrder() const { return m_zOrder; }

 private:
  void onBack() override;
  void onClosed() override;

  int m_zOrder;
  bool m_showsBattleAfter = false;
};

}  // namespace dusk
