#include <fmt/format.h>

#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"

namespace dusk::pilot {
namespace {

constexpr int kFlowersADay = 5;
constexpr int kMostMails = 20;
constexpr int kActivityRewards = 4;
constexpr const char* kLevelGift = "levelGiftBag_ListView/get_Button";
constexpr int kLevelGifts = 7;
constexpr int kGiftPages = 3;
// The tab of each kind of task and its list. Each kind offers a few tasks a day, for the player's level.
constexpr std::pair<const char*, const char*> kTaskKinds[] = {
    {"everydayTask_Image", "everyDaytask_ListView"},
    {"copyTask_Image", "copytask_ListView"},
    {"findTreasureTask_Image", "findTreasuretask_ListView"},
    {"catchBossTask_Image", "catchBosstask_ListView"}};
constexpr int kTasksOfAKind = 4;

// The popup that shows what a claim gave. It takes no tap while it opens, and a player taps again if it
// stays.
bool takeWhatItGave(Life& life) {
  if (!life.play({"until confirm_Button 5", "wait 0.8"})) return false;
  for (int taps = 0; taps < 3 && Life::sees("confirm_Button"); ++taps)
    life.play({"tap confirm_Button", "wait 1"});
  return true;
}

}  // namespace

bool signIn(Life& life) {
  if (!life.isFirstToday("sign in")) return false;
  return life.play({"tap Button_qd", "until Button_get1 5", "wait 1", "tap Button_get1"}) &&
         takeWhatItGave(life);
}

// The player looks when the mark says that something came, and once a day all the same: the mark shows only
// what the hub has heard of.
bool readMail(Life& life) {
  const bool marked = Life::sees("Button_mail/state");
  if (!marked && !life.isFirstToday("mail")) return false;
  if (!life.play({"tap Button_mail", "wait 1.5"})) return false;
  for (int mail = 0; mail < kMostMails && Life::sees("mailBoxModelCell_Image"); ++mail) {
    life.play({"tap mailBoxModelCell_Image", "wait 1"});
    if (Life::sees("get_Button") && life.play({"tap get_Button", "wait 1"})) {
      if (Life::sees("confirm_Button")) life.play({"tap confirm_Button", "wait 1"});
    } else if (!life.play({"tap delete_Button", "wait 1"})) {
      break;
    }
  }
  return true;
}

// Claims a task done, or takes one and fights its stage; the board is visited again after the next battle.
bool doTasks(Life& life) {
  if (!visit(life, "task") || !life.play({"until TaskLayer 5", "wait 1.5"})) return false;
  if (Life::sees("getAward_Button"))
    return life.play({"tap getAward_Button", "wait 1"}) && takeWhatItGave(life);
  // Each kind of task in turn, and within a kind each task in turn, so that each kind of battle comes round.
  const int turn = life.nextTurn("tasks");
  const int kinds = static_cast<int>(std::size(kTaskKinds));
  for (int kind = 0; kind < kinds && !Life::sees("go_Button"); ++kind) {
    const auto [tab, list] = kTaskKinds[(turn + kind) % kinds];
    // A task under way comes first and is chosen already.
    if (!life.play({fmt::format("tap {}", tab), "wait 1"}) || Life::sees("go_Button")) continue;
    const int task = turn / kinds % kTasksOfAKind + 1;
    life.play({fmt::format("tap {}/taskModelCell_Panel#{}", list, task), "wait 1"});
    if (Life::sees("accept_Button")) life.play({"tap accept_Button", "wait 1"});
  }
  if (!life.play("tap go_Button")) return false;
  enterAfterCheck(life);
  if (!life.play("until Button_Pause 30")) return false;
  // Back on the board, the award shows at once for a task that the battle finished; one that needs more
  // battles shows its progress, and the player walks on.
  if (fightOut(life, "a task's battle") && life.play({"until TaskLayer 10", "wait 1.5"}) &&
      Life::sees("getAward_Button"))
    life.play({"tap getAward_Button", "wait 1"}) && takeWhatItGave(life);
  return true;
}

// The points of the day's activity come with the chores: the player looks after each battle.
bool claimActivity(Life& life) {
  if (!Life::sees("Button_activity") || !life.play({"tap Button_activity", "until everyDay_ListView 5",
                                                    "wait 1", "tap activityRewardBtn_Image", "wait 1"}))
    return false;
  bool claimed = false;
  for (int reward = 1; reward <= kActivityRewards; ++reward) {
    claimed |=
        life.play(fmt::format(
            "tap everyDayreward_ListView/activityGiftBagRewardModelCell_Image#{}/get_Button", reward)) &&
        takeWhatItGave(life);
  }
  // The gifts of the levels reached, which the list beside gives once each.
  if (!life.play({"tap activityBtn_ListView/activityBtnModelCell_Button#2", "wait 1"})) return claimed;
  for (int looks = 0; looks < kLevelGifts + kGiftPages; ++looks) {
    if (Life::sees(kLevelGift)) {
      claimed |= life.play(fmt::format("tap {}", kLevelGift)) && takeWhatItGave(life);
    } else if (!scrollOn(life, "levelGiftBag_ListView")) {
      break;
    }
  }
  return claimed;
}

bool giveFlowers(Life& life) {
  if (!life.isFirstToday("flowers") || !life.play({"tap Button_friend", "wait 1.5"})) return false;
  if (!Life::sees("given_Button")) {
    // Nobody to give to yet: ask a few players to be friends, and give tomorrow.
    life.play({"tap addFriend_Image", "wait 1.5"});
    for (int asked = 0; asked < 3; ++asked) life.play({"tap add_Button", "wait 1"});
    return false;
  }
  for (int gift = 0; gift < kFlowersADay; ++gift) life.play({"tap given_Button", "wait 1"});
  return true;
}

}  // namespace dusk::pilot
