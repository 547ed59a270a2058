#pragma once

#include "engine/scene/Node.h"

namespace dusk {

// A rectangle of one colour, anchored at its lower-left corner. The colour's alpha becomes the node's
// opacity.
class ColorLayer : public Node {
 public:
  // Covers the visible area.
  explicit ColorLayer(Color color);
  ColorLayer(Color color, Size size);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace dusk
