#include <fmt/format.h>

#include "pilot/Pilot.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"

namespace dusk::pilot {
namespace {

constexpr int kArenaFightsADay = 3;
constexpr int kAsked = 3;

}  // namespace

// Asks armies to take the player until one does, and then gives to it once a day.
bool joinArmy(Life& life) {
  if (!life.isFirstToday("army") || !visit(life, "army")) return false;
  if (Life::sees("armyInfo_Image")) {
    life.play({"tap armyInfo_Image", "wait 1"});
    // The day's reward of the player's rank, then a gift of silver.
    if (life.play({"tap getAwart_Button", "wait 1"}) && Life::sees("confirm_Button"))
      life.play({"tap confirm_Button", "wait 1"});
    return life.play({"tap silverDonate_Button", "until confirm_Button 5", "tap confirm_Button", "wait 1"});
  }
  for (int cell = 1; cell <= kAsked; ++cell)
    life.play({fmt::format("tap cell{}_Image/request_Button", cell), "wait 1"});
  return false;
}

bool fightInArena(Life& life) {
  if (!life.isFirstToday("arena") || !visit(life, "pvp")) return false;
  if (!life.play("until PvpLayer 5")) return false;
  int fought = 0;
  for (; fought < kArenaFightsADay; ++fought) {
    // The screen may open on a rival matched already.
    life.play("wait 1");
    if (Life::sees("match_Button")) life.play({"tap match_Button", "wait 1.5"});
    if (!life.play({"tap pk_Button", "until Button_Pause 30"})) break;
    fightOut(life, "an arena battle");
    // Back from the battle, the hub opens the arena again.
    if (!life.play({"until PvpLayer 10", "until pk_Button 10"})) break;
  }
  return fought > 0;
}

// Finds an instructor in the training camp, then trains: claims what a training gave, or takes the first and
// goes to fight for it. Its way leads into the next stage, which is then the round's own: the player fights
// that stage once, not a second time straight after.
bool train(Life& life) {
  if (!life.isFirstToday("camp") || !visit(life, "training")) return false;
  if (!Life::sees("Task_Image")) {
    for (int cell = 1; cell <= kAsked; ++cell)
      life.play({fmt::format("tap cell{}_Image/findTeacher_Button", cell), "wait 1"});
    return false;
  }
  life.play({"tap Task_Image", "wait 1"});
  if (Life::sees("getAward_Button")) return life.play({"tap getAward_Button", "wait 1.5"});
  life.play({"tap content_ListView/taskModelCell_Panel#1", "wait 1"});
  if (Life::sees("accept_Button")) life.play({"tap accept_Button", "wait 1"});
  if (!life.play({"tap go_Button", "wait 1.5", "tap Button_start"})) return false;
  enterAfterCheck(life);
  return life.play("until Button_Pause 30");
}

}  // namespace dusk::pilot
