/*
 * Drives the frame and takes the engine down in order. Nodes that are retired during a step are
 * only queued, and the last call of the step deletes them, so code further up the stack can still
 * touch them until then. Both contexts, the services and the queue are reached through the one
 * registered director, which therefore has to exist whenever a node is retired.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/base/Background.h"
#include "engine/base/Log.h"
#include "engine/input/EventBus.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/FrameUpdates.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace dusk {
namespace {

// The one mutable static: both contexts hang from it.
Director* g_director = nullptr;

}  // namespace

struct Director::Services {
  ActionRunner actions;
  Scheduler scheduler;
  FrameUpdates frameUpdates;
  TouchDispatcher touches;
  EventBus events;
  Keyboard keyboard;
  Background background;
};

Context& processContext() { return Director::getInstance().m_process; }

Context& gameContext() { return Director::getInstance().m_game; }

Director::Director(std::shared_ptr<Clock> clock, std::uint64_t seed)
    : m_clock(std::move(clock)), m_random(seed), m_services(std::make_unique<Services>()) {
  // A constructor that throws runs no destructor, so the first director stays registered.
  if (g_director) throw std::logic_error("there is a director already");
  g_director = this;
  log::useStandardError();
}

// From the top down, since cleaning up a node may use the game's state, and freeing one the caches.
Director::~Director() {
  background().cancelAll();
  dropScenes();
  freeRemoved();
  m_game.clear();
  m_afterFrame.clear();
  // Fresh services are in place before the old ones are destroyed, so whatever that destruction
  // sets off still finds services to call. It may also retire nodes and fill the game's context
  // again, hence the second round below.
  std::exchange(m_services, std::make_unique<Services>()).reset();
  freeRemoved();
  m_game.clear();
  m_process.clear();
  freeRemoved();
  // Cleared last, since retiring a node calls `getInstance`, which throws without a director.
  g_director = nullptr;
}

Director& Director::getInstance() {
  if (!g_director) throw std::logic_error("there is no director");
  return *g_director;
}

void Director::step() {
  ++m_frameCount;
  for (const auto& completion : background().takeFinished()) trap(completion);

  // A fixed frame time, not a measured one: at a scale of 0.5 each step advances by half of it,
  // however long the frame took.
  const Seconds time = kFrameTime * m_timeScale;
  // The pause is asked anew before each service, since a callback in one may call `pause`, and the
  // later ones then stand still in this same frame.
  if (!m_paused) actions().advance(time);
  if (!m_paused) scheduler().advance(time);
  if (!m_paused) frameUpdates().advance(time);

  // The list is taken out first, so a callback that calls `afterFrame` adds to a new list, which
  // runs in the next step.
  for (const auto& callback : std::exchange(m_afterFrame, {})) trap(callback);
  switchScene();
  freeRemoved();
}

void Director::afterFrame(std::function<void()> callback) { m_afterFrame.push_back(std::move(callback)); }

void Director::runScene(Owned<Node> scene) { m_nextScene = std::move(scene); }

void Director::dropScenes() {
  m_nextScene.reset();
  m_scene.reset();
}

void Director::switchScene() {
  if (!m_nextScene) return;
  // The assignment retires the old scene, so its exit and cleanup come before the new scene
  // enters.
  m_scene = std::move(m_nextScene);
  m_scene->enter();
}

void Director::freeRemoved() {
  actions().sweep();
  // Deleting a node drops its children, which are queued here in turn, so a chain of parent, child
  // and grandchild takes three passes.
  while (!m_removed.empty()) {
    for (Node* node : std::exchange(m_removed, {})) delete node;
  }
}

void Director::setFrameSize(Size pixels) {
  if (std::exchange(m_frameSize, pixels) != pixels) trap([this] { frameResized.emit(); });
}

void Director::report(const std::exception& error) {
  log::error("trapped: {}", error.what());
  // A failure while reporting is logged, not reported in turn.
  if (std::exchange(m_reporting, true)) return;
  trap([&] { errorTrapped.emit(error); });
  m_reporting = false;
}

ActionRunner& Director::actions() const { return m_services->actions; }
Scheduler& Director::scheduler() const { return m_services->scheduler; }
FrameUpdates& Director::frameUpdates() const { return m_services->frameUpdates; }
TouchDispatcher& Director::touches() const { return m_services->touches; }
EventBus& Director::events() const { return m_services->events; }
Keyboard& Director::keyboard() const { return m_services->keyboard; }
Background& Director::background() const { return m_services->background; }

}  // namespace dusk
