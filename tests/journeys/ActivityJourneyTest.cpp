/*
 * Plays the daily activity screen from an empty score to a claimed chest, following the screen's
 * own go buttons to a sign-in and a stage battle. The score has to reach the chest before it can
 * be claimed, so the steps build on each other, and a new login at the end shows that the claim
 * was kept.
 */
#include "journeys/BackpackJourney.h"
#include "rules/protocol/commands/Daily.h"

namespace dusk::test {
namespace {

class ActivityJourney : public BackpackJourney {
 protected:
  void openActivity() { play({"tap Button_activity", "until everyDay_ListView 5", "wait 1"}); }
  // The number after # is the value of the task, which picks its cell in the list.
  void goTo(Activity task) {
    tap(fmt::format("everyDay_ListView/everydayModelCell_Image#{}/go_Button", static_cast<int>(task)));
  }
};

TEST_F(ActivityJourney, TwoDeedsByTheirWaysEarnTheFirstChest) {
  enterHub(12, [](server::Call&) {});
  openActivity();
  EXPECT_TRUE(sees("\"0/100\""));
  goTo(Activity::SignIn);
  play({"until Button_get1 5", "wait 0.5"});
  tap("Button_get1");
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1", "tap Button_return", "wait 1.5"});
  // One request comes from opening the screen, the other from returning to it.
  EXPECT_EQ(sent(GetActivity::kCommand).size(), 2u) << "the screen asks again once the sign-in closes";
  EXPECT_TRUE(sees("\"5/100\""));

  goTo(Activity::StageBattle);
  play({"until Button_start 5", "wait 1", "tap Button_start", "wait 8"});
  ASSERT_EQ(play("fight 200")["result"], "win");
  awaitDrawn("Button_pack", 60);
  play("wait 3");
  while (sees("Button_return")) tap("Button_return");
  openActivity();
  // The battle adds 10 to the 5 of the sign-in.
  EXPECT_TRUE(sees("\"15/100\""));
  tap("activityRewardBtn_Image");
  tap("everyDayreward_ListView/activityGiftBagRewardModelCell_Image#1/get_Button");
  ASSERT_EQ(sent(ClaimActiveChest::kCommand).size(), 1u);
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1"});
  EXPECT_FALSE(sees("everyDayreward_ListView/activityGiftBagRewardModelCell_Image#1/get_Button"));
  expectSameAfterLogin();
  openActivity();
  tap("activityRewardBtn_Image");
  EXPECT_TRUE(sees("everyDayreward_ListView/activityGiftBagRewardModelCell_Image#1/Ok_Image"));
}

}  // namespace
}  // namespace dusk::test
