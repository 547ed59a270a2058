#include <fmt/format.h>

#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"

namespace dusk::pilot {
namespace {

constexpr int kFlowersADay = 5;
constexpr int kMostMails = 20;
constexpr int kActivityRewards = 4;

// The popup that shows what a claim gave.
void takeWhatItGave(Life& life) {
  if (life.play("until confirm_Button 5")) life.play({"tap confirm_Button", "wait 1"});
}

}  // namespace

void signIn(Life& life) {
  if (!life.isFirstToday("sign in")) return;
  if (!life.play({"tap Button_qd", "until Button_get1 5", "wait 1", "tap Button_get1"})) return;
  takeWhatItGave(life);
}

void readMail(Life& life) {
  if (!Life::sees("Button_mail/state") || !life.play({"tap Button_mail", "wait 1.5"})) return;
  for (int mail = 0; mail < kMostMails && Life::sees("mailBoxModelCell_Image"); ++mail) {
    life.play({"tap mailBoxModelCell_Image", "wait 1"});
    const bool taken = Life::sees("get_Button") && life.play({"tap get_Button", "wait 1"});
    if (taken) {
      if (Life::sees("confirm_Button")) life.play({"tap confirm_Button", "wait 1"});
    } else if (!life.play({"tap delete_Button", "wait 1"})) {
      break;
    }
  }
}

void claimActivity(Life& life) {
  if (!life.isFirstToday("activity")) return;
  if (!life.play({"tap Button_activity", "until everyDay_ListView 5", "wait 1", "tap activityRewardBtn_Image",
                  "wait 1"}))
    return;
  for (int reward = 1; reward <= kActivityRewards; ++reward) {
    if (life.play(fmt::format(
            "tap everyDayreward_ListView/activityGiftBagRewardModelCell_Image#{}/get_Button", reward)))
      takeWhatItGave(life);
  }
}

void giveFlowers(Life& life) {
  if (!life.isFirstToday("flowers")) return;
  if (!life.play({"tap Button_friend", "wait 1.5"})) return;
  if (!Life::sees("given_Button")) {
    // Nobody to give to yet: ask a few players to be friends, and give tomorrow.
    life.play({"tap addFriend_Image", "wait 1.5"});
    for (int asked = 0; asked < 3; ++asked) life.play({"tap add_Button", "wait 1"});
    return;
  }
  for (int gift = 0; gift < kFlowersADay; ++gift) life.play({"tap given_Button", "wait 1"});
}

}  // namespace dusk::pilot
