#pragma once

#include <set>
#include <vector>

#include "rules/protocol/commands/Daily.h"
#include "ui/screen/ActivenessNotice.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class Button;

// The month's sign-in: a calendar with the signed days ticked, a tab for the day and one for each count of
// sign-ins this month, and on each tab a reward and a VIP reward to claim. The server keeps all of it; the
// screen shows the reply it opened with and changes it as claims succeed.
class QdLayer : public FeatureScreen {
 public:
  explicit QdLayer(const GetSignIn::Reply& reply);

 private:
  void onEnter() override;
  void onClosed() override;

  int tabDay() const { return TableTimes.at(TitleStep - 1); }
  void refreshTabs();
  void selectTab(int tab);
  void showRewards();
  void fillSlots(std::string_view panel, int group);
  void refreshClaimButtons();
  void showClaimed(Button& button);
  void claim(SignInClaim kind);
  void drawCalendar();
  void drawDay(int day, bool stamp);
  Vec2 cellOf(int day) const;
  void refreshHeader();

  GetSignIn::Reply QdList;
  std::set<int> yDayTables;  // signed days
  std::set<int> NumReward;   // tab days whose reward was taken
  std::set<int> VipNumReward;
  std::vector<int> TableTimes;  // the day of each tab
  int TitleStep = 1;
  int Week = 1;                   // the weekday of the month's first day, 1 Monday to 7 Sunday
  ActivenessNotice m_activeness;  // a reward was claimed while open
};

}  // namespace dusk
