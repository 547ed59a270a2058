/*
 * Gives a node its body; once bound, the node copies the body's position and negated angle each
 * frame until holdBody unbinds it.
 */
#include "engine/physics/PhysicsNode.h"

namespace dusk {

void PhysicsNode::holdBody(Body newBody) {
  body = std::move(newBody);
  body.setUserData(this);
  m_bound = false;
}

void PhysicsNode::bindBody(Body newBody) {
  holdBody(std::move(newBody));
  m_bound = true;
  enableFrameUpdates();
  followBody();
}

void PhysicsNode::followBody() {
  if (!m_bound || !body) return;
  setPosition(body.position());
  setRotation(-body.angle());
}

}  // namespace dusk
