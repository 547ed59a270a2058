#include <fmt/format.h>

#include "core/state/ServerClock.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/PlayMgr.h"

namespace dusk::pilot {
namespace {

// The world boss comes every evening, for players up to the last boss's band.
constexpr int kBossFrom = 18;
constexpr int kBossUntil = 20;
constexpr int kLastBossLevel = 60;

bool isBossUp() {
  const int hour = ServerClock::local(ServerClock::getInstance().now()).tm_hour;
  return hour >= kBossFrom && hour < kBossUntil;
}

}  // namespace

// Signs up for the boss of the player's band while the event runs, and takes his one challenge of the day.
bool fightWorldBoss(Life& life) {
  if (!isBossUp() || PlayMgr::getInstance().getPlayerLv() > kLastBossLevel || !Life::sees("Button_huodong") ||
      !life.isFirstToday("world boss"))
    return false;
  if (!life.play({"tap Button_huodong", "until modelCell1_Panel 5", "wait 1", "tap modelCell1_Panel",
                  "until WorldBossLayer 5", "wait 1.5"}))
    return false;
  if (Life::sees("signUp_Button")) life.play({"tap signUp_Button", "wait 1"});
  if (!life.play("tap challenge_Button")) return false;
  enterAfterCheck(life);
  if (!life.play("until Button_Pause 30")) return false;
  fightOut(life, "the world boss");
  return true;
}

}  // namespace dusk::pilot
