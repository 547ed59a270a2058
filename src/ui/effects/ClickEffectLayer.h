#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class Layout;

// Answers every touch of its scene with sparks and a ring, and dismisses the toast. The touch goes on to
// whatever it was meant for.
class ClickEffectLayer : public Node {
 public:
  // Adds it to the current scene's top node.
  static ClickEffectLayer& create();
  explicit ClickEffectLayer(Node& top);

 private:
  void answer(Vec2 point);

  Handle<Layout> m_ring;
  Handle<Node> m_burst;
};

}  // namespace dusk
