#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace dusk {

class Layout;

// The ten seconds in which the fallen hero can be revived, with a card or with gold, before the battle is
// given up. They stand still while the player is away recharging.
class ReLiveLayer : public Node {
 public:
  static constexpr int kCountDown = 10;

  ReLiveLayer();

 private:
  void startCounting();
  void tick();
  void showCount();
  void changeColor(std::string_view from, std::string_view to);
  void runOut();
  void confirm();
  void waitForTheWayBack();
  void close();

  Layout* m_layout;
  int m_curCountDown = kCountDown;
  ActionId m_timer;
  std::optional<ActionId> m_watch;
  Seconds m_backFor = 0;  // since nothing has covered the dialog
};

namespace UIGameOver {
// Freezes the battle and offers the revival.
void create();
}  // namespace UIGameOver

}  // namespace dusk
