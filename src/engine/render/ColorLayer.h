#pragma once

#include "engine/scene/Node.h"

namespace dusk {

// A rectangle of one colour, anchored at its lower-left corner. The colour's alpha becomes the node's
// opacity.
class ColorLayer : public Node {
 public:
  // Covers the visible area, and goes on doing so when the window changes, unless it was given another size.
  explicit ColorLayer(Color color);
  ColorLayer(Color color, Size size);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Size m_screenSize;
};

}  // namespace dusk
