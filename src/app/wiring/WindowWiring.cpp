// Makes the game follow the window's shape. A new scene takes it at once. The login screen, the hub and a
// battle are laid out again as soon as nothing lies over them; until then a scene is scaled whole, between
// bars.

#include "app/wiring/Topics.h"
#include "battle/flow/BattleScene.h"
#include "core/Upcalls.h"
#include "core/config/Screen.h"
#include "core/request/RequestLayer.h"
#include "core/state/Data.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "guide/GuideConfig.h"
#include "hub/login/LoginScene.h"
#include "hub/scene/IndexScene.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk {
namespace {

// A window that is being dragged is left alone until it has kept its size for this long.
constexpr Seconds kSettleTime = 0.15;

struct Resize {
  std::optional<Seconds> age;  // absent while the scene fits the window
};

std::optional<Seconds>& resizeAge() { return processContext().get<Resize>().age; }

// Says whether the visible size has changed.
bool fit() {
  const Size before = Screen::size();
  resizeAge().reset();
  Screen::setAutoScale(Director::getInstance().frameSize());
  return Screen::size() != before;
}

bool isOverlaid() {
  return !RequestLayer::getInstance().isIdle() || GuideConfig::SECTION() != Guide::None ||
         !NoticLayerWidgetMgr::getInstance().getNoticLayerWidgetOver();
}

template <class Scene>
Scene* readyScene() {
  Scene* scene = Scene::getLayer();
  return scene && scene->parent() == Data::getInstance().mScene && scene->canRefit() ? scene : nullptr;
}

void followWindow(Seconds time) {
  std::optional<Seconds>& age = resizeAge();
  if (!age || (*age += time) < kSettleTime || isOverlaid()) return;
  const Size before = Screen::size();
  if (auto* login = readyScene<LoginScene>(); login && fit()) login->refit();
  if (auto* hub = readyScene<IndexScene>(); hub && fit()) hub->refit();
  if (auto* battle = readyScene<BattleScene>(); battle && fit()) battle->refit(before);
}

}  // namespace

void wireWindow(Game& game) {
  Director& director = game.director();
  upcalls().sceneSwitched.connect(game, [] { fit(); });
  director.frameResized.connect(game, [&director] {
    resizeAge() = 0;
    if (!director.runningScene()) fit();
  });
  director.scheduler().schedule(game, 0, followWindow);
}

}  // namespace dusk
