#pragma once

#include <memory>
#include <optional>

#include "engine/base/Clock.h"

namespace dusk {

class Node;

enum class Ease { Linear, SineIn, SineOut, SineInOut, BackIn, BackOut, BackInOut };

// The eased value of a progress from 0 to 1.
float applyEase(Ease ease, float progress);

// An action at work on its node.
struct ActionRun {
  Node& node;
  bool stopped = false;
};

// The behaviour of an action. A repeat starts the same step again and again.
class ActionStep {
 public:
  virtual ~ActionStep() = default;

  virtual void start(Node& node) = 0;
  // Spends up to `time`. Once the step has ended, answers how much of it is left.
  virtual std::optional<Seconds> advance(ActionRun& run, Seconds time) = 0;
  // How long until the step, or its current part, ends.
  virtual Seconds untilDue() const = 0;
  virtual void setEase(Ease) {}
};

// Something for a node to do over time. Made by the functions of Actions.h and given to `Node::runAction`.
class [[nodiscard]] Action {
 public:
  explicit Action(std::unique_ptr<ActionStep> step) : m_step(std::move(step)) {}

  Action eased(Ease ease) && {
    m_step->setEase(ease);
    return std::move(*this);
  }

  ActionStep* operator->() const { return m_step.get(); }

 private:
  std::unique_ptr<ActionStep> m_step;
};

enum class ActionId { None };

}  // namespace dusk
