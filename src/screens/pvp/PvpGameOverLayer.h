#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "rules/protocol/commands/Battle.h"
#include "ui/screen/ActivenessNotice.h"

namespace dusk {

class Layout;
class Widget;
struct ArenaSide;

// The arena result, over the battle once the server has scored the fight: both sides' names, ranks and
// powers, their season scores before and after, and the score currency that the player earned, which it
// credits. A cup plays first; its frame event reveals the cards, and its only button leads back to the hub,
// which opens the arena again.
class PvpGameOverLayer : public Node {
 public:
  explicit PvpGameOverLayer(const ReportArena::Reply& reply);

  // The change of a season score as the cards show it: "+0" and up in green, a loss in red.
  struct Change {
    std::string text;
    bool up = true;
  };
  static Change changeOf(int before, int after);

 protected:
  void onEnter() override;

 private:
  void fillCards();
  void fillCard(Widget& card, const ArenaSide& side, int after, std::optional<int> gained);
  void reveal();
  void lightPlayersCard();
  void lightRivalsCard();
  void revealFields(Widget& card);
  void wipeIn(Widget& field, Seconds after);
  void leave();

  ReportArena::Reply m_data;
  int m_scoreAtReply = 0;  // the score currency as the server's answer found it
  Layout* m_layout = nullptr;
  Widget* m_panelRoot = nullptr;
  Layout* m_cupImg = nullptr;
  bool m_started = false;
  ActivenessNotice m_activeness;  // the fight counted towards the day's activeness
};

}  // namespace dusk
