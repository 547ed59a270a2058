#pragma once

#include <functional>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "screens/pvp/PvpLayerDataParser.h"

namespace dusk {

class FeatureScreen;
class Node;
class Widget;

// The match tab: the player's card and the rival's, the television between them and the buttons below, with
// the way they light up. The cards show the parser's data; the screen decides when.
class PvpCards {
 public:
  explicit PvpCards(FeatureScreen& screen);

  // Everything of the tab hidden, as the opening begins.
  void hideAll();
  void fillMine(const ArenaPlayerInfo& info);
  // "？" and the placeholder figure while there is no rival.
  void fillRival(const std::optional<ArenaRival>& rival);
  void setChallenges(int count);
  void hideRivalFigure();
  void showRivalFigure();

  // The television drops in, the cards light up row by row, and last the buttons come.
  void playOpening();
  // The rival's rows light up again after a match.
  void lightRivalRows();
  // The match button gives way to re-match and challenge.
  void offerChallenge();
  // Only the match button, as without a rival.
  void offerMatch();

 private:
  Widget& get(const char* name) const;
  void dropTelevision();
  void lightTelevision();
  void showCards();
  void lightRows(int side, int row, std::function<void()> onDone);
  void mergeMatchButton();
  void bobPlaceholder(bool bobbing);
  void startStrips();

  FeatureScreen& m_screen;
  Handle<Node> m_myFigure;
  Handle<Node> m_rivalFigure;    // the placeholder while there is no rival
  Vec2 m_rematchHome, m_pkHome;  // where the layout puts them
  bool m_rivalKnown = false;
  bool m_buttonsShown = false;  // the opening has come to its end
};

}  // namespace dusk
