#pragma once

#include "engine/scene/Node.h"

namespace dusk {

// Shows its children only inside its content rectangle, and keeps touches outside it from them.
class ClipRect : public Node {
 public:
  explicit ClipRect(Size size) { setContentSize(size); }

  bool clipsChildren() const override { return true; }
  void visit(Renderer& renderer, const DrawState& parent) override;
};

// Shows its children only where its stencil would draw, or, when inverted, only where it would not.
// The stencil is placed like a child but is none: it is never seen and runs no actions.
class ClipNode : public Node {
 public:
  explicit ClipNode(Owned<Node> stencil = nullptr) : m_stencil(std::move(stencil)) {}

  Node* stencil() const { return m_stencil.get(); }
  void setInverted(bool inverted) { m_inverted = inverted; }
  // Only the stencil's pixels with more alpha than this count. At 1, as at first, its whole shapes do.
  void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

  void visit(Renderer& renderer, const DrawState& parent) override;

 private:
  Owned<Node> m_stencil;
  float m_alphaThreshold = 1;
  bool m_inverted = false;
};

}  // namespace dusk
