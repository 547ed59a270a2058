#pragma once

#include "screens/vip/RechargeScreen.h"

namespace dusk {

// The VIP privileges: for each level what it grants and its gift, which a player of that level or above
// claims once, and how far the player stands from the next level.
class TeQuanLayer : public RechargeScreen {
 public:
  explicit TeQuanLayer(int zOrder = 0);

 private:
  void addLevelButtons();
  void ChangeVip(int level);
  void updateData();
  void updateGoods(int awardGroup);
  void updateBt() const;
  void updateLoadingBar() const;
  void trackScroll();
  void LeftMoveInstance();
  void getLiBao();
  void openTeQuan();

  int NowVip;
  float m_percent = 0;
};

}  // namespace dusk
