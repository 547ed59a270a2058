#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/global/CurrentInstance.h"
#include "screens/pvp/PvpCards.h"
#include "screens/pvp/PvpLayerDataParser.h"
#include "screens/pvp/PvpTabs.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The arena: the player's card against a rival's, with matching, re-matching, buying challenges and the
// challenge that hands the rival's hero to a battle. Its other tabs, the ranks, the records and the rules,
// are filled by their own panels through PvpTabs. One arena screen is open at a time.
class PvpLayer : public FeatureScreen, public CurrentInstance<PvpLayer> {
 public:
  using HANDLE_TYPE = PvpLayerDataParser::HANDLE_TYPE;

  explicit PvpLayer(const GetArena::Reply& reply);

  // Checks the challenges left, sends the challenge and, on its answer, starts the battle.
  void challenge(const ArenaOpponent& opponent);

 private:
  void onOpened() override;
  void onClosing() override;

  void switchTab(HANDLE_TYPE type);
  void fillTab(HANDLE_TYPE type);
  void fillMatchTab();
  void showChallengesLeft();

  void match();
  void rematch();
  void buyChallenges();
  void challengeRival();
  void takeRival(const std::optional<ArenaRival>& rival);

  PvpTab* tabOf(HANDLE_TYPE type) const;
  Widget& panelOf(HANDLE_TYPE type) const;

  PvpLayerDataParser m_data;
  HANDLE_TYPE m_curHandleType = HANDLE_TYPE::MATCH;
  HANDLE_TYPE m_lastHandleType = HANDLE_TYPE::MATCH;
  std::array<bool, 4> m_ifFirstEnter{true, true, true, true};  // by tab, from MATCH
  std::optional<TabGroup> m_tabs;
  std::unique_ptr<PvpTab> m_rankTab, m_recordTab, m_ruleTab;
  std::optional<PvpCards> m_cards;
};

}  // namespace dusk
