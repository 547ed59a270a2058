#pragma once

#include "engine/physics/PhysicsNode.h"

namespace dusk {

// A platform that runs up and down between two stops, and turns back when it is blocked. It is the user data
// of its body.
class Lift : public PhysicsNode {
 public:
  explicit Lift(const Rect& platform);

  // Halts, and moves off the other way after `delay`. May be called during a contact.
  void tunrDir(Seconds delay = 0.5);

  int dir = 1;        // 1 up, -1 down
  bool stop = false;  // waiting to move off

 private:
  void moveOff();

  ActionId m_wait = ActionId::None;
};

}  // namespace dusk
