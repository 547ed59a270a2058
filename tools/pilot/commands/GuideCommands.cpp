#include <fmt/format.h>

#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "core/overlay/LoadingLayer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "guide/GuideDialog.h"
#include "guide/GuideLayer.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace dusk::pilot {
namespace {

constexpr Seconds kDefaultLimit = 120;
// The tutorial has no more to ask once it has been silent for this long.
constexpr Seconds kSilence = 2;
// A player looks before touching, by when panels have slid in.
constexpr Seconds kGlance = 0.4;
// The aim pad takes a drag only after it has been held for a moment.
constexpr Seconds kPress = 0.3;
constexpr Seconds kLongestHold = 2;
// How far from a pad's centre it is pushed, as a share of its width.
constexpr float kPush = 0.4f;

// Holds a pad to one side until the step is over.
void push(Pilot& pilot, const Rect& pad, float side) {
  TouchDispatcher& touches = pilot.director().touches();
  const GuidePlace place = GuideLayer::getLayer()->place();
  const Vec2 end = pad.center() + Vec2{side * kPush * pad.width, 0};
  touches.down(0, pad.center());
  pilot.wait(kPress);
  touches.move(0, end);
  pilot.waitUntil([&] { return !GuideConfig::isAt(place.section, place.step); }, kLongestHold);
  touches.up(0);
}

// A pad is pushed the way that the finger slides, or else at the enemy.
float sideToPush(const GuideStepSpec& step) {
  if (step.fingerType != GuideFinger::Tap) return step.fingerType == GuideFinger::SlideRight ? 1 : -1;
  const Hero* hero = GameTools::getInstance().getHero();
  const auto enemies = MonsterFactory::getInstance().getMonsters();
  return hero && !enemies.empty() && enemies.front()->position().x < hero->position().x ? -1 : 1;
}

void obey(Pilot& pilot, const GuideStepSpec& step) {
  if (const Node* button = findOnScreen({GuideDialog::kButton})) return pilot.tap(*button);
  const auto target = step.target ? WidgetPosAndSizeList::rectOf(*step.target) : std::nullopt;
  if (!target) return;
  if (step.guideType == GuideEnd::Tap) return pilot.tap(target->center());
  push(pilot, *target, sideToPush(step));
}

bool isAsking() { return GuideLayer::getLayer() != nullptr; }

// A loading screen lies between the guides of a battle and those of the hub.
bool isLoading() { return LoadingLayer::getLayer() != nullptr; }

Answer follow(Pilot& pilot, Arguments& arguments) {
  const Seconds limit = arguments.seconds(kDefaultLimit);
  arguments.end();
  const auto firstFrame = pilot.director().frameCount();
  while (pilot.waitUntil([] { return isAsking() || isLoading(); }, kSilence)) {
    if (static_cast<double>(pilot.director().frameCount() - firstFrame) * kFrameTime > limit) {
      throw Failure(fmt::format("the tutorial is still at guide {}, step {}",
                                static_cast<int>(GuideConfig::SECTION()), GuideConfig::STEP()));
    }
    const GuidePlace seen{GuideConfig::SECTION(), GuideConfig::STEP()};
    pilot.wait(kGlance);
    const GuideLayer* runner = GuideLayer::getLayer();
    if (runner && runner->place() == seen && !runner->isWaiting() && !isLoading())
      obey(pilot, runner->step());
  }
  return {};
}

}  // namespace

void addGuideCommands(Commands& commands) {
  commands.byName["follow"] = follow;
  commands.stateFields["guide"] = [](Pilot&) {
    return wire::Value(
        Answer{{"section", static_cast<int>(GuideConfig::SECTION())}, {"step", GuideConfig::STEP()}});
  };
}

}  // namespace dusk::pilot
