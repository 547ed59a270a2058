#include <fmt/format.h>

#include "core/state/Data.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widget/ScrollView.h"
#include "guide/GuideConfig.h"
#include "hub/scene/IndexScene.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"

namespace dusk::pilot {
namespace {

// Looks at the screen between two deeds; more would be a dead end.
constexpr int kMostLooks = 40;
constexpr int kMostCloses = 8;
constexpr int kMostStrides = 8;
// A finger that scrolls a list moves a few steps, and lifts after half the list's height.
constexpr int kDragSteps = 6;
constexpr float kDragShare = 0.5f;

// What closes a popup or a screen, the innermost first.
constexpr const char* kClosers[] = {
    "NewPartnerLayer/confirm_Button", "OpenLevelLayer/close_Button", "get_Panel/confirm_Button",
    "NoticLayerWidget/confirm_Button", "SimpleNoticLayerWidget/confirm_Button", "ReLiveLayer/cancel_Button",
    // A request that found no answer in time is sent again.
    "RetryLayer/Button_retry", "close_Button", "Button_close", "Button_return"};

bool closeSomething(Life& life) {
  for (const char* closer : kClosers) {
    if (Life::sees(closer)) return life.play({fmt::format("tap {}", closer), "wait 1"});
  }
  return false;
}

bool isStreetFree() { return IndexScene::getLayer() && Life::sees("Button_gobattle"); }

// The frontmost screen's name, for the record.
std::string frontmost() {
  const std::vector<Node*> shown = shownNodes();
  for (auto node = shown.rbegin(); node != shown.rend(); ++node) {
    const std::string& name = (*node)->name();
    if ((name.ends_with("Layer") || name.ends_with("Widget")) && name != "clickLayer" &&
        name != "ShieldLayer")
      return name;
  }
  return "the street";
}

}  // namespace

bool settle(Life& life) {
  for (int looks = 0; looks < kMostLooks; ++looks) {
    life.play("wait 1.5");
    life.lookAtGuides();
    if (Life::sees("LoadingLayer")) continue;
    if (Data::getInstance().Status == GameStatus::Battle) return true;
    if (GuideConfig::SECTION() != Guide::None) {
      life.play("follow");
    } else if (passSliderCheck(life)) {
      continue;
    } else if (!closeSomething(life) && isStreetFree()) {
      return true;
    }
  }
  life.fault(fmt::format("dead end at {}, guide {} step {}", frontmost(),
                         static_cast<int>(GuideConfig::SECTION()), GuideConfig::STEP()));
  return false;
}

void backToStreet(Life& life, std::string_view habit) {
  for (int closes = 0; closes < kMostCloses; ++closes) {
    if (GuideConfig::SECTION() != Guide::None || Data::getInstance().Status == GameStatus::Battle) return;
    if (passSliderCheck(life) || closeSomething(life)) continue;
    if (isStreetFree()) return;
    life.play("wait 1");
  }
  if (!isStreetFree()) life.fault(fmt::format("after {}: {} cannot be left", habit, frontmost()));
}

bool scrollOn(Life& life, std::string_view list) {
  const auto shown = [&] {
    return dynamic_cast<const ScrollView*>(findOnScreen(Arguments(list).target("a name")));
  };
  const ScrollView* view = shown();
  const auto seen = view ? rectOnScreen(*view) : std::nullopt;
  if (!seen) return false;
  const float before = view->scrollOffset();
  TouchDispatcher& touches = life.pilot().director().touches();
  const Vec2 from = seen->center();
  touches.down(1, from);
  for (int step = 1; step <= kDragSteps; ++step) {
    life.pilot().wait(kFrameTime);
    touches.move(1, from + Vec2(0, seen->height * kDragShare * static_cast<float>(step) / kDragSteps));
  }
  touches.up(1);
  life.play("wait 1");
  view = shown();
  return view && view->scrollOffset() != before;
}

bool visit(Life& life, std::string_view figure) {
  constexpr Seconds kWalk = 6;
  const std::string npc = fmt::format("npc_{}", figure);
  for (int stride = 0; stride < kMostStrides && !Life::sees(npc); ++stride)
    life.play({"tap 40 200", "wait 2"});
  // The first tap may only walk the hero there. Some figures ask first, others open their screen at once.
  const auto answered = [] { return Life::sees("enter_Panel") || !isStreetFree(); };
  for (int taps = 0; taps < 2 && !answered(); ++taps) {
    if (!life.play(fmt::format("tap {}", npc))) return false;
    life.pilot().waitUntil(answered, kWalk);
  }
  if (Life::sees("enter_Panel")) life.play({"wait 0.5", "tap enter_Panel"});
  life.play("wait 2.5");
  return !isStreetFree();
}

}  // namespace dusk::pilot
