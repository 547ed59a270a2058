#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/base/Clock.h"
#include "engine/base/Context.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/scene/Owned.h"

namespace dusk {

class ActionRunner;
class Background;
class EventBus;
class FrameUpdates;
class Scheduler;
class TouchDispatcher;
struct Keyboard;

// The engine's root. It owns the running scene and both contexts, and advances logic one step at a time; it
// knows nothing of windows or drawing. One exists at a time, and it outlives every node.
class Director {
 public:
  explicit Director(std::shared_ptr<Clock> clock = std::make_shared<SystemClock>(), std::uint64_t seed = 1);
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  static Director& getInstance();

  // One frame: finished background work, actions, scheduler, nodes' frame updates, `afterFrame` calls,
  // a pending scene switch, and the freeing of removed nodes.
  void step();
  std::uint64_t frameCount() const { return m_frameCount; }
  // Runs at the end of this frame, paused or not, when no other callback is on the stack.
  void afterFrame(std::function<void()> callback);

  // The scene takes over at the end of the frame.
  void runScene(Owned<Node> scene);
  Node* runningScene() const { return m_scene.get(); }
  // Drops the running and the pending scene at once.
  void dropScenes();

  // Stops actions, scheduler and frame updates. Touches and background results still arrive.
  void pause() { m_paused = true; }
  void resume() { m_paused = false; }
  bool isPaused() const { return m_paused; }
  void setTimeScale(double scale) { m_timeScale = scale; }

  // The window in pixels. The host sets it; `frameResized` lets the game choose the visible size to go with
  // it.
  Size frameSize() const { return m_frameSize; }
  void setFrameSize(Size pixels);
  Signal<> frameResized;
  // What the window shows of the scene, in the scene's units.
  Size visibleSize() const { return m_visibleSize; }
  void setVisibleSize(Size size) { m_visibleSize = size; }

  // Asks the host to close the game.
  void requestQuit() { m_quitRequested = true; }
  bool quitRequested() const { return m_quitRequested; }

  // Runs a callback; what it throws is logged and goes to `errorTrapped`, and the game goes on.
  template <class Callback>
  void trap(const Callback& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      report(error);
    }
  }
  Signal<const std::exception&> errorTrapped;

  Clock& clock() const { return *m_clock; }
  Random& random() { return m_random; }
  Scheduler& scheduler() const;
  TouchDispatcher& touches() const;
  EventBus& events() const;
  Keyboard& keyboard() const;
  Background& background() const;

 private:
  friend class Node;
  friend struct RetireNode;
  friend Context& processContext();
  friend Context& gameContext();
  struct Services;

  ActionRunner& actions() const;
  FrameUpdates& frameUpdates() const;
  void report(const std::exception& error);
  void switchScene();
  void bury(Node* node) { m_removed.push_back(node); }
  void freeRemoved();

  std::shared_ptr<Clock> m_clock;
  Random m_random;
  std::unique_ptr<Services> m_services;
  Context m_process;
  Context m_game;
  Owned<Node> m_scene;
  Owned<Node> m_nextScene;
  std::vector<Node*> m_removed;
  std::vector<std::function<void()>> m_afterFrame;
  Size m_frameSize{960, 640};
  Size m_visibleSize{960, 640};
  std::uint64_t m_frameCount = 0;
  double m_timeScale = 1;
  bool m_paused = false;
  bool m_quitRequested = false;
  bool m_reporting = false;
};

}  // namespace dusk
