/*
 * Stores the colour as the node's own colour and opacity, and draws the node's bounds as one quad
 * with an empty paint.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace dusk {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, Director::getInstance().visibleSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
  setColor(color);
  setOpacity(color.a);
  setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
  renderer.drawQuad({}, state, localBounds());
}

}  // namespace dusk
