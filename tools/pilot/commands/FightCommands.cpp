#include "battle/flow/BattleReport.h"
#include "battle/flow/GameController.h"
#include "battle/hud/UIBattle.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "engine/scene/Director.h"
#include "pilot/Pilot.h"
#include "pilot/fight/Fighter.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk::pilot {
namespace {

constexpr Seconds kUsualLimit = 600;
// For the server's answer, and for the screen that follows to open.
constexpr Seconds kAftermath = 0.5;

// Null while the battle goes on.
const char* outcome() {
  const GameController* control = GameController::current();
  if (!control || control->getOverData()) return "loss";
  if (!BattleReport::isResultSent()) return nullptr;
  return GameTools::getInstance().map().door() ? "win" : "loss";
}

Seconds secondsSince(Pilot& pilot, std::uint64_t frame) {
  return static_cast<double>(pilot.director().frameCount() - frame) * kFrameTime;
}

const char* playOut(Pilot& pilot, Seconds limit) {
  const std::uint64_t start = pilot.director().frameCount();
  Fighter fighter;
  while (!outcome() && secondsSince(pilot, start) < limit) {
    if (NoticLayerWidgetMgr::getInstance().getIfNewGuideShowNow()) {
      fighter.letGo();
      pilot.run("follow 1");
    } else {
      fighter.act();
    }
    pilot.step();
  }
  return outcome();
}

// A loss is answered at the offer to revive, which is left to the caller.
Answer fight(Pilot& pilot, Arguments& arguments) {
  const Seconds limit = arguments.seconds(kUsualLimit);
  arguments.end();
  if (!UIBattle::current()) throw Failure("no battle is running");

  const std::uint64_t start = pilot.director().frameCount();
  const char* result = playOut(pilot, limit);
  const auto seconds = static_cast<int>(std::lround(secondsSince(pilot, start)));
  if (result) pilot.wait(kAftermath);
  return {{"result", result ? result : "timeout"}, {"seconds", seconds}};
}

}  // namespace

void addFightCommands(Commands& commands) { commands.byName.insert({"fight", fight}); }

}  // namespace dusk::pilot
