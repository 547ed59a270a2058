/*
 * Lays out the toast, animates it and keeps it off registered nodes. The constructor sizes the
 * background to the text, onEnter starts the one run of rise, pause, fade and removal, and onFrame
 * shifts the toast away from shown nodes that its resting place would overlap. The nodes are kept
 * as handles in the game context, and those whose node is gone are dropped at each access.
 */
#include "core/overlay/AlertBar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/config/Screen.h"
#include "engine/action/Actions.h"
#include "engine/base/Context.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace dusk {
namespace {

constexpr TextStyle kStyle{.size = 24, .color = Color::hex(0xfff6df), .align = HAlign::Center};
constexpr float kSideRoom = 150;
constexpr float kRoomAroundLine = 20;
constexpr float kRoomAroundLines = 40;
constexpr float kRise = 50;
constexpr Seconds kRiseTime = 0.3;
constexpr float kClearance = 8;  // from what a toast keeps clear of

struct KeptClear {
  std::vector<Handle<Node>> nodes;
};

std::vector<Handle<Node>>& keptClear() {
  auto& nodes = gameContext().get<KeptClear>().nodes;
  std::erase_if(nodes, [](const Handle<Node>& node) { return !node; });
  return nodes;
}

}  // namespace

AlertBar::AlertBar(std::string_view text)
    : m_text(text), m_background(add<Sprite>("resource/image/alert/alert_layer_bg.png")) {
  becomeCurrent(*this);
  setName("AlertBar");
  // Lets the fade, which runs on the toast itself, reach its label and background.
  setCascadeOpacity(true);

  Label& label = addChild(make<Label>(text, kStyle), 2);
  const float widest = Screen::width() - kSideRoom;
  if (label.contentSize().width > widest) label.setBox({widest, 0});

  const Size size = label.contentSize();
  // The label is measured after any wrapping. One line of 300 by 30 gets a background of 450 by
  // 50; several lines get 40 of extra height.
  m_background.setSliced(
      {size.width + kSideRoom, size.height + (label.lineCount() > 1 ? kRoomAroundLines : kRoomAroundLine)});
  enableFrameUpdates();
}

void AlertBar::keepClearOf(Node& node) {
  keptClear().emplace_back(&node);
  if (AlertBar* shown = getLayer()) shown->liftAbove(node);
}

void AlertBar::onEnter() {
  for (const Handle<Node>& node : keptClear())
    if (node->isShown()) liftAbove(*node);
  if (std::exchange(m_risen, true)) return;
  runAction(
      act::sequence(act::moveBy(kRiseTime, {0, kRise}), act::delay(1), act::fadeOut(1), act::removeSelf()));
}

// After the rise has moved it, and before it is drawn. It steps aside from where its rise will end.
void AlertBar::onFrame(Seconds time) {
  m_age += time;
  Rect rest = toParent().apply(m_background.boundingBox());
  // Adds the rise still to come and takes out the shift already made. At an age of 0.1 two thirds
  // of the rise remain, about 33.
  rest.y += kRise * static_cast<float>(std::max(0.0, 1 - m_age / kRiseTime)) - m_shift;
  const Transform toParentSpace = parent()->toWorld().inverse();
  for (const Handle<Node>& node : keptClear()) {
    if (!node->isShown()) continue;
    liftAbove(*node);
    const Rect other = toParentSpace.apply(node->worldRect());
    if (!other.intersects(rest)) continue;
    // With the node from 100 to 160 and the toast due at 120 to 170, the node's centre is the
    // lower one, so the shift is 160 + 8 - 120 = 48 and the toast's lower edge lands at 168.
    const float shift = other.center().y > rest.center().y ? other.y - kClearance - rest.top()
                                                           : other.top() + kClearance - rest.y;
    // The position already contains m_shift, so just the difference is applied; the same shift in
    // the next frame moves nothing.
    setPositionY(position().y + shift - m_shift);
    m_shift = shift;
  }
}

// Above the node's branch among the toast's siblings, if it has one there.
void AlertBar::liftAbove(const Node& node) {
  const Node* branch = &node;
  while (branch->parent() && branch->parent() != parent()) branch = branch->parent();
  // Equal order counts as well: with both at 5, the toast goes to 6.
  if (branch->parent() == parent() && branch != this && branch->zOrder() >= zOrder())
    setZOrder(branch->zOrder() + 1);
}

}  // namespace dusk
