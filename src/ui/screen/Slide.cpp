/*
 * Works out where a node lies beyond the screen's edge and runs its moves to and from home, the
 * position that it had when the Slide was made. The ways out are computed at each move from the
 * node's current box, so they follow changes of its size.
 */
#include "ui/screen/Slide.h"

#include "core/config/Screen.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace dusk {
namespace {

// Children may stick out of a panel a little, as the title bar's head does.
constexpr float kOverhang = 32;

// The offset in world units that takes the box just out of sight. On a screen 960 wide, a box that
// begins at x 700 goes right by 960 - 700 + 32 = 292; one whose right edge is at 200 goes left by
// 232.
Vec2 wayOut(const Rect& box, Side side) {
  if (side == Side::Left) return {-box.right() - kOverhang, 0};
  if (side == Side::Right) return {Screen::width() - box.x + kOverhang, 0};
  if (side == Side::Top) return {0, Screen::height() - box.y + kOverhang};
  return {0, -box.top() - kOverhang};
}

}  // namespace

Slide::Slide(Node& node, Side side, std::optional<Side> exit, std::optional<float> reach)
    : m_node(&node), m_side(side), m_exit(exit.value_or(side)), m_reach(reach), m_home(node.position()) {}

Vec2 Slide::outside(Side side) const {
  const Vec2 way = wayOut(m_node->worldRect(), side);
  const Node* parent = m_node->parent();
  // Positions count in the parent's units, so the world offset is converted first: under a parent
  // scaled by 2, 292 becomes 146.
  return m_node->position() + (parent ? parent->toWorld().inverse().applyToOffset(way) : way);
}

void Slide::in(Seconds duration, Seconds delay) const {
  if (!m_node) return;
  m_node->stopAllActions();
  // `outside` measures from where the node stands, so a node caught in mid-move goes home first.
  m_node->setPosition(m_home);
  m_node->setPosition(outside(m_side));
  m_node->runAction(act::sequence(act::delay(delay), act::moveTo(duration, m_home)));
}

Vec2 Slide::exit() const {
  if (!m_reach) return outside(m_exit);
  const Size size = m_node->contentSize();
  // A reach of 0.5 moves a node of width 300 and scale 0.8 by 120.
  const float across = *m_reach * size.width * m_node->scaleX();
  const float along = *m_reach * size.height * m_node->scaleY();
  const Vec2 way = m_exit == Side::Left    ? Vec2{-across, 0}
                   : m_exit == Side::Right ? Vec2{across, 0}
                   : m_exit == Side::Top   ? Vec2{0, along}
                                           : Vec2{0, -along};
  return m_node->position() + way;
}

void Slide::out(Seconds duration) const {
  if (!m_node) return;
  m_node->stopAllActions();
  m_node->runAction(act::moveTo(duration, exit()));
}

void Slide::fadeOut(Seconds duration) const {
  out(duration);
  // Has to follow `out`, which stops all actions and would end a fade begun before it.
  if (m_node) m_node->runAction(act::fadeOut(duration));
}

}  // namespace dusk
