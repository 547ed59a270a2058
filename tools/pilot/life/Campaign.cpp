#include <fmt/format.h>

#include "core/state/Data.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk::pilot {
namespace {

constexpr Seconds kLongestBattle = 600;

// The stage that the game asked to enter last, or 0.
int lastStageEntered(Pilot& pilot) {
  const auto& sent = pilot.sent();
  for (auto one = sent.rbegin(); one != sent.rend(); ++one) {
    if (one->request.c == EnterStage::kCommand)
      return wire::decode<EnterStage>(one->request.p).Id.value_or(0);
  }
  return 0;
}

bool enterOfferedStage(Life& life) {
  life.pilot().forgetSent();
  if (!life.play({"tap Button_gobattle", "until Button_start 20", "wait 1", "tap Button_start"}))
    return false;
  // The check's marker moves now and then: a player who missed it tries again.
  for (int tries = 0; tries < 3; ++tries) {
    life.pilot().waitUntil([] { return Life::sees("VerCode") || Life::sees("Button_Pause"); }, 10);
    if (!passSliderCheck(life)) break;
  }
  return life.play("until Button_Pause 30");
}

}  // namespace

void slideToMarker(Pilot& pilot, float offset) {
  const Vec2 middle = findOnScreen({"Slider_bg"})->worldRect().center();
  const float x = findOnScreen({"Image_icon2"})->worldPosition().x + offset;
  TouchDispatcher& touches = pilot.director().touches();
  touches.down(1, middle);
  touches.move(1, {x, middle.y});
  touches.up(1);
  pilot.wait(0.2);
}

bool passSliderCheck(Life& life) {
  if (!Life::sees("VerCode")) return false;
  life.play("wait 0.5");
  slideToMarker(life.pilot());
  life.play({"wait 0.5", "tap Button_start"});
  return true;
}

void fightNextStage(Life& life) {
  const bool ledThere = Data::getInstance().Status == GameStatus::Battle;
  if (!ledThere && !enterOfferedStage(life)) {
    life.fault("the offered stage could not be entered");
    backToStreet(life, "entering a stage");
    return;
  }
  const int stage = lastStageEntered(life.pilot());
  life.play("wait 1");
  const Seconds start = life.playedSeconds();
  const std::string hand = life.options().novice ? " --novice" : "";
  const wire::Value outcome = life.pilot().run(fmt::format("fight {}{}", kLongestBattle, hand));
  const bool won = outcome["result"] == wire::Value("win");
  if (won) {
    life.play({"until card1 20", "tap card1", "until Button_getReward 10", "tap Button_getReward"});
  } else {
    if (outcome["result"] == wire::Value("timeout"))
      life.fault(fmt::format("stage {} outlasted {} s", stage, kLongestBattle));
    life.play("wait 1");
    life.play(Life::sees("ReLiveLayer") ? "tap cancel_Button" : "follow");
  }
  if (!life.pilot().waitUntil([] { return Data::getInstance().Status == GameStatus::Hub; }, 60))
    life.fault(fmt::format("the battle of stage {} never led back to the hub", stage));
  life.fought(stage, life.playedSeconds() - start, won);
}

}  // namespace dusk::pilot
