#include <fmt/format.h>

#include "pilot/Pilot.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/PlayMgr.h"

namespace dusk::pilot {
namespace {

constexpr int kMostStrides = 8;
constexpr int kArenaFightsADay = 3;
constexpr Seconds kArenaBattle = 300;

// Walks the street to the figure that stands for a screen, and goes in.
bool visit(Life& life, std::string_view key) {
  const std::string npc = fmt::format("npc_{}", key);
  for (int stride = 0; stride < kMostStrides && !Life::sees(npc); ++stride)
    life.play({"tap 40 200", "wait 2"});
  if (!life.play({fmt::format("tap {}", npc), "wait 6"})) return false;
  if (!Life::sees("enter_Panel")) life.play(fmt::format("tap {}", npc));
  return life.play({"until enter_Panel 5", "wait 0.5", "tap enter_Panel", "wait 2.5"});
}

}  // namespace

void joinArmy(Life& life) {
  if (!life.isFirstToday("army") || !visit(life, "army")) return;
  // In the list of armies until one takes the player.
  for (int cell = 1; cell <= 3; ++cell)
    life.play({fmt::format("tap cell{}_Image/request_Button", cell), "wait 1"});
  if (Life::sees("goldDonate_Button")) life.play({"tap silverDonate_Button", "wait 1"});
}

void fightInArena(Life& life) {
  if (!life.isFirstToday("arena") || !visit(life, "pvp") || !life.play("until PvpLayer 5")) return;
  for (int fight = 0; fight < kArenaFightsADay; ++fight) {
    if (!life.play(
            {"tap match_Button", "wait 1.5", "tap challenge_Button", "until Button_Pause 30", "wait 1"}))
      return;
    const wire::Value outcome = life.pilot().run(fmt::format("fight {}", kArenaBattle));
    if (outcome["result"] == wire::Value("timeout")) life.fault("an arena battle outlasted its time");
    if (!life.pilot().waitUntil([] { return Life::sees("PvpLayer") || Life::sees("Button_gobattle"); }, 60))
      life.fault("an arena battle led nowhere");
    for (int close = 0; close < 3 && !Life::sees("PvpLayer") && Life::sees("confirm_Button"); ++close)
      life.play({"tap confirm_Button", "wait 1.5"});
    if (!Life::sees("PvpLayer")) return;
  }
}

}  // namespace dusk::pilot
