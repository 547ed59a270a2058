#pragma once

#include <vector>

#include "rules/protocol/commands/Army.h"

namespace dusk {

class Node;
class Widget;

// The fight for the cities: nine slots with the holders, and the chosen city's bonus, points, rewards,
// challenge and daily claim. It is a member of the army screen.
class ArmyFightPanel {
 public:
  static constexpr int kSlots = 9;

  // `rewardRow` is the model of a row of three reward cells.
  ArmyFightPanel(Widget& root, Widget& rewardRow);

  // Sends the status request; `onShown` once the panel shows.
  void open(std::function<void()> onShown);

 private:
  void show(std::vector<CityFightRow> rows);
  void select(int slot);
  void drawRight();
  void challenge();
  void claim();

  Widget& m_root;
  Widget& m_rewardRow;
  std::vector<CityFightRow> m_rows;  // by city
  int m_selected = 1;
  int m_previous = 1;
};

}  // namespace dusk
