#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/Node.h"

namespace dusk {

// A node with a body, which goes when the node is removed.
class PhysicsNode : public Node {
 public:
  // Takes the body and becomes its user data. The node stays where it is.
  void holdBody(Body newBody);
  // The same, and from now on the node takes the body's place and angle in every frame. Its parent must
  // share the world's coordinates.
  void bindBody(Body newBody);

  Body body;

 protected:
  void onFrame(Seconds) override { followBody(); }
  void onCleanup() override { body.reset(); }

 private:
  void followBody();

  bool m_bound = false;
};

}  // namespace dusk
