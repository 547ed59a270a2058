#pragma once

#include "core/global/CurrentInstance.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The reward of the first recharge. Before the first payment its button leads to the recharge screen, after
// it the button claims the reward, and once claimed the hub shows its VIP button in place of this one's.
class FirstPayLayer : public FeatureScreen, public CurrentInstance<FirstPayLayer> {
 public:
  explicit FirstPayLayer(int zOrder = 0);

 private:
  void onEnter() override;

  void updateButton() const;
  void buildRewardList();
  void addLights();
  void handlerPayButton();
  void claim();

  int m_zOrder;
};

}  // namespace dusk
