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
constexpr int kMostRetries = 3;

// The stage that the game asked to enter last, or 0.
int lastStageEntered(Pilot& pilot) {
  const auto& sent = pilot.sent();
  for (auto one = sent.rbegin(); one != sent.rend(); ++one) {
    if (one->request.c == EnterStage::kCommand)
      return wire::decode<EnterStage>(one->request.p).Id.value_or(0);
  }
  return 0;
}

// Waits for the widget; a request that found no answer in time is sent again, as a player taps the overlay.
bool awaitAnswer(Life& life, const char* name, Seconds limit) {
  for (int tries = 0; tries < kMostRetries; ++tries) {
    const auto answered = [name] { return Life::sees(name) || Life::sees("RetryLayer"); };
    if (!life.pilot().waitUntil(answered, limit)) return false;
    if (Life::sees(name)) return true;
    life.play({"tap RetryLayer/Button_retry", "wait 1"});
  }
  return false;
}

bool enterOfferedStage(Life& life) {
  life.pilot().forgetSent();
  if (!life.play("tap Button_gobattle") || !awaitAnswer(life, "Button_start", 20) ||
      !life.play({"wait 1", "tap Button_start"}))
    return false;
  enterAfterCheck(life);
  return awaitAnswer(life, "Button_Pause", 30);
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
  life.play("wait 0.5");
  // Passed, the check lets the player ask again where it was asked: a stage, a task's or a training's stage,
  // the world boss or an army's city.
  for (const char* again : {"Button_start", "go_Button", "challenge_Button"}) {
    if (Life::sees(again)) return life.play({fmt::format("tap {}", again), "wait 0.5"});
  }
  return true;
}

void enterAfterCheck(Life& life) {
  // The check's marker moves now and then: a player who missed it tries again.
  for (int tries = 0; tries < 3; ++tries) {
    life.pilot().waitUntil([] { return Life::sees("VerCode") || Life::sees("Button_Pause"); }, 10);
    if (!passSliderCheck(life)) break;
  }
}

bool fightOut(Life& life, std::string_view what) {
  life.play("wait 1");
  const char* hand = life.options().novice ? "--novice " : "";
  const wire::Value outcome = life.pilot().run(fmt::format("fight {}{}", hand, kLongestBattle));
  const bool won = outcome["result"] == wire::Value("win");
  if (outcome["result"] == wire::Value("timeout"))
    life.fault(fmt::format("{} outlasted {} s", what, kLongestBattle));
  // A stage's cards and reward; the arena's result.
  if (won && life.play("until card1 20"))
    life.play({"tap card1", "until Button_getReward 10", "tap Button_getReward"});
  if (!won) {
    life.play("wait 1");
    life.play(Life::sees("ReLiveLayer") ? "tap cancel_Button" : "follow");
  }
  const auto isOver = [] {
    return Data::getInstance().Status == GameStatus::Hub || Life::sees("left_Button");
  };
  if (!life.pilot().waitUntil(isOver, 60)) life.fault(fmt::format("{} never led back to the hub", what));
  if (Life::sees("left_Button")) life.play("tap left_Button");
  life.pilot().waitUntil([] { return Data::getInstance().Status == GameStatus::Hub; }, 30);
  return won;
}

bool fightNextStage(Life& life) {
  const bool ledThere = Data::getInstance().Status == GameStatus::Battle;
  if (!ledThere && !enterOfferedStage(life)) {
    life.fault("the offered stage could not be entered");
    backToStreet(life, "entering a stage");
    return false;
  }
  const int stage = lastStageEntered(life.pilot());
  const Seconds start = life.playedSeconds();
  const bool won = fightOut(life, fmt::format("the battle of stage {}", stage));
  life.fought(stage, life.playedSeconds() - start, won);
  return true;
}

}  // namespace dusk::pilot
