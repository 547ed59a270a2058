#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "battle/unit/UnitDataRecord.h"
#include "engine/scene/Node.h"
#include "rules/tables/StageRows.h"
#include "ui/effects/OverturnWidget.h"

namespace dusk {

class Layout;

// One row of the victory screen's cards. They are only a show: whichever is turned has the server's award,
// and the others have what else the pool holds. Positions count from 1.
class CardRow : public Node {
 public:
  static constexpr int kCards = 5;

  // The row's widgets in the layout.
  struct Names {
    const char* panel;
    const char* faceModel;
    const char* backModel;
    const char* face;  // followed by the position
    const char* touchEffect;
    const char* rewardEffect;
    int firstTag;
  };

  CardRow(Layout& layout, const Names& names, std::span<const DropRow> pool);

  // Shows the faces, gathers them, turns them down and lays them out again. Only then do they take a tap.
  void deal();
  // Turns a card to the award and then, with `onTurned`, the others. No other card can be picked after it.
  void turn(int position, const DropItem& award, std::function<void()> onTurned = {});
  void playTapEffect(int position, double speed);
  bool isTurned() const { return m_turned; }

  // Called for the first tap only.
  std::function<void(int position)> onPick;

 private:
  struct Card {
    Widget* face = nullptr;
    Widget* back = nullptr;
    OverturnWidget overturn;
  };

  Card& card(int position) { return m_cards.at(position - 1); }
  Vec2 slotOf(int position) const;
  Widget& addCell(const char* model, int position);
  void turnDown(int position);
  void makeTurnable(int position);
  void finishTurn(int position);
  void showFaces(const std::vector<DropItem>& items);
  Layout& placeEffect(const char* name, int position);

  Layout& m_layout;
  Names m_names;
  Widget& m_panel;
  std::vector<DropItem> m_pool;
  std::array<Card, kCards> m_cards;
  std::function<void()> m_onTurned;
  int m_chosen = 0;
  bool m_picked = false;
  bool m_turned = false;
};

// What the faces show: the pool without the award's item, and the award at its position. Where the pool is
// too short to reach it, the faces between have no item.
std::vector<DropItem> revealOrder(std::vector<DropItem> pool, const DropItem& award, int position);

}  // namespace dusk
