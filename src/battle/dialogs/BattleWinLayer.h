#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class CardRow;
class Layout;

// The victory screen: a free card and one for gold, and ten seconds to turn them. Leaving it ends the
// battle. GameTools must hold the free card's award.
class BattleWinLayer : public Node {
 public:
  BattleWinLayer();

 private:
  void showTitle();
  void deal();
  void startCountDown();
  void countDown();
  void showTime();
  void turnFreeCard(int position);
  void buyCard(int position);
  void leave();

  Layout* m_layout;
  CardRow* m_freeRow;
  CardRow* m_paidRow;
  ActionId m_timer = ActionId::None;
  int m_time = 10;
  bool m_isFanPai = false;  // the free card is chosen
};

}  // namespace dusk
