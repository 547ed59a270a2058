/*
 * Works out where a node stands and how its subtree is drawn. Transforms are computed afresh at
 * each request, climbing the parents for world coordinates, so moving a node needs no word to its
 * descendants. Drawing goes the other way and hands the combined transform and colour down.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace dusk {

// Turning is shown as a narrower width: 60 degrees halves it, and past 90 the factor is negative,
// which mirrors the node.
void Node::setOrbitAngle(float degrees) { m_orbitScale = std::cos(glm::radians(degrees)); }

void Node::setContentSize(Size size) {
  // The new size is stored before the hook runs, so a hook that sets the same size again does not
  // recurse.
  if (std::exchange(m_contentSize, size) != size) onContentSizeChanged();
}

Transform Node::toParent() const {
  Transform transform = Transform::of(m_position, m_rotation, {m_scale.x * m_orbitScale, m_scale.y});
  // Moves the anchor point onto the position. With anchor 0.5, 0.5, content 100 by 40, scale 2 and
  // no rotation, the origin goes back by 100 and 40.
  transform.origin -= transform.applyToOffset(m_anchor * m_contentSize.extent());
  return transform;
}

Transform Node::toWorld() const { return m_parent ? m_parent->toWorld() * toParent() : toParent(); }

bool Node::hitTest(Vec2 worldPoint) const {
  // Each test is made in the tested node's own coordinates. Visibility plays no part.
  for (const Node* node = this; node; node = node->m_parent) {
    const bool limits = node == this || node->clipsChildren();
    if (limits && !node->localBounds().contains(node->worldToLocal(worldPoint))) return false;
  }
  return true;
}

bool Node::isShown() const { return m_running && m_visible && (!m_parent || m_parent->isShown()); }

// Clamped before narrowing, as 300 would otherwise wrap round to 44.
void Node::setOpacity(int opacity) { m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::visit(Renderer& renderer, const DrawState& parent) {
  if (m_visible) drawSubtree(renderer, drawState(parent));
}

void Node::drawSubtree(Renderer& renderer, const DrawState& state) {
  sortChildren();
  // What does not cascade is replaced by white or full alpha, so the children keep their own.
  const Color passed =
      (m_cascadeColor ? state.color : kWhite).withAlpha(m_cascadeOpacity ? state.color.a : 255);
  const DrawState forChildren{state.transform, passed};
  // A child that removes a sibling while drawing leaves a gap here.
  std::size_t i = 0;
  // Both loops share the index: with z orders -1, 0 and 2 this one stops at 1, the node draws
  // itself, and the second goes on from there.
  for (; i < m_children.size() && (!m_children[i] || m_children[i]->m_zOrder < 0); ++i) {
    if (m_children[i]) m_children[i]->visit(renderer, forChildren);
  }
  draw(renderer, state);
  for (; i < m_children.size(); ++i) {
    if (m_children[i]) m_children[i]->visit(renderer, forChildren);
  }
}

void Node::copyPropertiesFrom(const Node& other) {
  m_name = other.m_name;
  m_tag = other.m_tag;
  setZOrder(other.m_zOrder);
  m_position = other.m_position;
  m_scale = other.m_scale;
  m_anchor = other.m_anchor;
  m_rotation = other.m_rotation;
  m_color = other.m_color;
  m_visible = other.m_visible;
  m_cascadeOpacity = other.m_cascadeOpacity;
  m_cascadeColor = other.m_cascadeColor;
  m_shader = other.m_shader;
  // Comes last, so that `onContentSizeChanged` finds the other copied properties in place.
  setContentSize(other.m_contentSize);
}

}  // namespace dusk
