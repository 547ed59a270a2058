#pragma once

#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The VIP privileges: for each level what it grants and its gift, which a player of that level or above
// claims once, and how far the player stands from the next level.
class TeQuanLayer : public FeatureScreen {
 public:
  explicit TeQuanLayer(int zOrder = 0);

  static void open(int zOrder);

 private:
  void onBack() override;
  void onClosed() override;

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
  int m_zOrder;
  bool m_showsBattleAfter = false;
};

}  // namespace dusk
