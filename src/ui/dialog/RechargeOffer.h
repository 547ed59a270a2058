#pragma once

#include <optional>

#include "engine/base/Handle.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace dusk {

// The question that follows a price in gold that the player cannot pay.
struct RechargeOffer {
  static RechargeOffer& getInstance();

  // Shows it above whichever screen asked, even one on the scene's top node.
  void open(std::optional<int> zOrder);
  // Until the player has answered it.
  bool isOpen() const { return m_question && m_question->parent(); }

  // The player wants the recharge screen, at that z order if one was given.
  Signal<std::optional<int>> accepted;

 private:
  Handle<Node> m_question;
};

}  // namespace dusk
