/*
 * Both nodes draw their subtree under a limit that the renderer holds meanwhile: a clip rectangle
 * pushed and popped around it, or a stencil.
 */
#include "engine/render/ClipNode.h"

#include "engine/render/Renderer.h"

namespace dusk {

void ClipRect::visit(Renderer& renderer, const DrawState& parent) {
  if (!isVisible()) return;
  const DrawState state = drawState(parent);
  renderer.pushClip(state.transform.apply(localBounds()));
  drawSubtree(renderer, state);
  renderer.popClip();
}

void ClipNode::visit(Renderer& renderer, const DrawState& parent) {
  if (!isVisible()) return;
  const DrawState state = drawState(parent);
  const auto drawShape = [&] {
    // White keeps the node's own colour and opacity out of the stencil's drawing. Without a
    // stencil no shape is drawn.
    if (m_stencil) m_stencil->visit(renderer, {state.transform, kWhite});
  };
  renderer.drawThroughStencil({m_alphaThreshold, m_inverted}, drawShape,
                              [&] { drawSubtree(renderer, state); });
}

}  // namespace dusk
