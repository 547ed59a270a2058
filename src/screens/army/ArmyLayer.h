#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/commands/Army.h"
#include "screens/army/ArmyFightPanel.h"
#include "screens/army/ArmyRanking.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/ActivenessNotice.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class Button;
class ImageView;

// The screen of a player in an army: its card, notice, post reward and donations, the members, the ranking
// of armies, the requests to join (for the commander) and the fight for the cities. Every list but the
// ranking is asked for anew whenever its tab is entered.
class ArmyLayer : public FeatureScreen {
 public:
  enum HANDLE_TYPE { ARMY_INFO = 1, MEMBER_LIST = 2, ARMY_LIST = 3, REQUEST_LIST = 4, ARMY_FIGNT = 5 };

  ArmyLayer(const MyArmyRecord& record, std::optional<int> firstTab);

  // Called back after a donation and after a notice change.
  void updateDonate();
  void updateNotice();

 private:
  void onEnter() override;
  void onClosing() override;

  void switchTab(int tab);
  void showPanel(int tab);
  void showInfo();
  void fillInfoOnce();
  void drawMembers(bool reveal);
  void drawRequests(bool reveal);

  void donate(int type);
  void claimPostReward();
  void breakOut();
  void expel(int index);
  void accept(int index);
  void refuse(int index);
  void writeNotice(const std::string& text);
  void setClaimButton(bool claimable);

  MyArmyRecord m_army;
  std::optional<TabGroup> m_tabs;
  std::optional<ArmyRanking> m_ranking;
  std::optional<ArmyFightPanel> m_fight;
  std::vector<ArmyMemberRow> m_members;
  std::vector<ArmyMemberRow> m_requests;
  int m_curTab = ARMY_INFO;
  int m_lastTab = ARMY_INFO;
  bool m_isCommander = false;
  bool m_infoFilled = false;
  bool m_rankingFetched = false;
  int m_memberPage = 1, m_memberPages = 1;
  int m_requestPage = 1, m_requestPages = 1;
  ActivenessNotice m_donated;
};

}  // namespace dusk
