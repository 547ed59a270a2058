#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk::act {
namespace {

class Instant final : public ActionStep {
 public:
  explicit Instant(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

  void start(Node&) override {}
  Seconds untilDue() const override { return 0; }

  std::optional<Seconds> advance(ActionRun& run, Seconds time) override {
    // Trapped here, so that a failing callback does not take the rest of its sequence or its timer with it.
    Director::getInstance().trap([&] { m_effect(run.node); });
    return time;
  }

 private:
  std::function<void(Node&)> m_effect;
};

Action instant(std::function<void(Node&)> effect) {
  return Action(std::make_unique<Instant>(std::move(effect)));
}

}  // namespace

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action after(Seconds duration, std::function<void()> callback) {
  return sequence(delay(duration), call(std::move(callback)));
}

}  // namespace dusk::act
