/*
 * Moves a content widget behind a clipped window, by touch or by a timed glide. A finger is first
 * noted by onPressWithin, becomes a drag in startsDrag and ends in release, which passes distance
 * and speed to onDragEnded. That may start a glide, which onFrame advances until scrollTo lands on
 * the target and calls onSettled. Offsets run from 0 to maxScrollOffset and leave that range only
 * while a drag pulls past an end or a bounce returns from there. setOffset is the one place that
 * stores the offset and moves the content.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kOverdragShare = 0.35f;
constexpr float kSlowestFling = 120;
// A fling glides as far as its speed would carry it in this time.
constexpr float kFlingReach = 0.25f;
constexpr Seconds kFlingTime = 0.75;
constexpr Seconds kBounceTime = 0.25;
constexpr Seconds kBarLinger = 0.8;
constexpr Seconds kBarFade = 0.3;
constexpr float kShortestBar = 24;
// Before the widgets, since the cell under the finger swallows the touch.
constexpr int kDragPriority = -1;

}  // namespace

ScrollView::ScrollView(Axis axis) : m_axis(axis), m_content(&add<Widget>()) {
  // With this anchor the content's position is its lower left corner, which setOffset relies on.
  m_content->setAnchor({0, 0});
  setClipping(true);
  setTouchEnabled(true);
  enableFrameUpdates();
  // Follows every touch on the view, but acts only on the one that `onPressWithin` confirms as not masked.
  onTouch({
      .began =
          [this](const Touch& touch) {
            return hitTest(touch.position) ? TouchClaim::Claim : TouchClaim::Ignore;
          },
      .moved = [this](const Touch& touch) { drag(touch); },
      .ended = [this](const Touch& touch) { release(touch); },
      .cancelled = [this](const Touch& touch) { release(touch); },
      .priority = kDragPriority,
  });
}

void ScrollView::setContentLength(float length) {
  m_length = length;
  Size size = contentSize();
  (m_axis == Axis::Vertical ? size.height : size.width) = std::max(length, viewLength());
  m_content->setContentSize(size);
  // The target must follow a shrinking range, but the offset of a drag or a glide is left alone,
  // since it may rightly lie past an end and a clamp would make it jump.
  if (m_glide) m_glide->to = std::min(m_glide->to, maxScrollOffset());
  setOffset(m_dragging || m_glide ? m_offset : std::min(m_offset, maxScrollOffset()));
}

void ScrollView::onContentSizeChanged() { setContentLength(m_length); }

float ScrollView::maxScrollOffset() const { return std::max(m_length - viewLength(), 0.f); }

float ScrollView::scrollPercent() const {
  return maxScrollOffset() > 0 ? std::clamp(100 * m_offset / maxScrollOffset(), 0.f, 100.f) : 0;
}

void ScrollView::scrollToPercent(float percent, Seconds duration) {
  scrollTo(maxScrollOffset() * percent / 100, duration);
}

void ScrollView::scrollTo(float offset, Seconds duration) {
  // Also what makes a bounce work: an offset past an end is clamped to that end.
  const float target = std::clamp(offset, 0.f, maxScrollOffset());
  if (duration > 0) {
    m_glide = Glide{m_offset, target, duration};
    return;
  }
  m_glide.reset();
  setOffset(target);
  onSettled();
}

void ScrollView::setOffset(float offset) {
  const bool changed = std::exchange(m_offset, offset) != offset;
  // Done even if the offset is the same, since the range may have changed. With a length of 300 in
  // a view of 100, offset 0 puts the content at -200, so that its top meets the view's top.
  m_content->setPosition(m_axis == Axis::Vertical ? Vec2{0, offset - maxScrollOffset()} : Vec2{-offset, 0});
  if (!changed) return;
  m_barTimeLeft = kBarLinger;
  // Calls a copy, so that the callback may replace itself while it runs.
  if (const auto callback = m_onScroll) callback();
}

void ScrollView::onPressWithin(const Touch& touch) {
  if (!m_finger && hitTest(touch.position)) m_finger = touch.finger;
}

bool ScrollView::startsDrag(const Touch& touch) {
  const Vec2 moved = glm::abs(touch.position - touch.start);
  const float along = lengthOf({moved.x, moved.y});
  // The finger must have gone 10 units along the axis, and at least as far as across it. Until
  // then the press stays with the widget under it, and a running glide goes on.
  if (along < kDragThreshold || along < std::max(moved.x, moved.y)) return false;

  m_dragging = true;
  m_glide.reset();
  m_dragged = m_draggedBefore = m_speed = 0;
  // Views further out noted the same finger. They forget it here, so that one drag does not move
  // two views, unless one of them is dragging already.
  for (Node* node = parent(); node; node = node->parent())
    if (auto* outer = dynamic_cast<ScrollView*>(node); outer && !outer->m_dragging) outer->m_finger.reset();
  Director::getInstance().touches().cancelForDescendants(touch.finger, *m_content);
  return true;
}

void ScrollView::drag(const Touch& touch) {
  if (touch.finger != m_finger || !acceptsTouches()) return;
  // Read before startsDrag sets m_dragging, so the first step covers the whole way from where the
  // finger came down and the content does not lag behind it.
  const Vec2 from = m_dragging ? touch.previous : touch.start;
  if (!m_dragging && !startsDrag(touch)) return;

  const Vec2 moved = worldToLocal(touch.position) - worldToLocal(from);
  const float step = m_axis == Axis::Vertical ? moved.y : -moved.x;
  m_dragged += step;
  // Past either end the content follows the finger only in part.
  const auto beyond = [this](float offset) { return offset - std::clamp(offset, 0.f, maxScrollOffset()); };
  // Turns the damped offset back into the finger's full pull, adds the step and damps the sum
  // again. At -35 the pull is -100; a step of -20 makes it -120, which shows as -42.
  const float pulled = m_offset + beyond(m_offset) * (1 / kOverdragShare - 1) + step;
  setOffset(pulled - beyond(pulled) * (1 - kOverdragShare));
}

void ScrollView::release(const Touch& touch) {
  if (touch.finger != m_finger) return;
  m_finger.reset();
  // A tap that never became a drag ends here without a call. A cancelled touch counts as letting
  // go.
  if (std::exchange(m_dragging, false)) onDragEnded(m_dragged, m_speed);
}

void ScrollView::onDragEnded(float, float speed) {
  if (m_offset < 0 || m_offset > maxScrollOffset())
    scrollTo(m_offset, kBounceTime);
  else if (std::abs(speed) >= kSlowestFling)
    scrollTo(m_offset + speed * kFlingReach, kFlingTime);
}

void ScrollView::onFrame(Seconds time) {
  m_barTimeLeft -= time;
  if (m_dragging && time > 0) {
    const float step = m_dragged - std::exchange(m_draggedBefore, m_dragged);
    // Averages the old speed with that of this frame. While the finger rests the speed halves each
    // frame, so a pause before letting go prevents a fling: 800 falls below 120 after three
    // frames.
    m_speed = std::lerp(m_speed, step / static_cast<float>(time), 0.5f);
  }
  if (!m_glide) return;
  m_glide->elapsed += time;
  const auto left = static_cast<float>(1 - m_glide->elapsed / m_glide->duration);
  if (m_glide->elapsed + kTimeSlack >= m_glide->duration)
    scrollTo(m_glide->to);
  else
    setOffset(std::lerp(m_glide->to, m_glide->from, left * left * left));
}

void ScrollView::visit(Renderer& renderer, const DrawState& parent) {
  Panel::visit(renderer, parent);
  if (isVisible() && m_barEnabled && maxScrollOffset() > 0) drawBar(renderer, drawState(parent));
}

void ScrollView::drawBar(Renderer& renderer, const DrawState& state) const {
  const double shown = m_barStyle.autoHide ? std::clamp(m_barTimeLeft / kBarFade, 0.0, 1.0) : 1;
  // visit calls this only if the content is longer than the view, so the length is not 0 here. A
  // view of 200 on a length of 1000 gives a bar of 40, which starts at 80 when scrolled halfway.
  const float length = std::max(viewLength() * viewLength() / m_length, kShortestBar);
  const float start = (viewLength() - length) * scrollPercent() / 100;
  // Binds by position, so the names must keep the order of the fields in ScrollBarStyle.
  const auto [autoHide, width, margin, color] = m_barStyle;
  const Rect bar = m_axis == Axis::Vertical ? Rect{contentSize().width - margin - width,
                                                   viewLength() - start - length, width, length}
                                            : Rect{start, margin, length, width};
  const Color faded = color.withAlpha(static_cast<std::uint8_t>(color.a * shown));
  if (faded.a > 0) renderer.drawQuad({}, {state.transform, state.color * faded}, bar);
}

// Leaves out the offset, a running glide and the callback, so the copy starts at rest at 0. The
// content takes its size from the length when setContentLength next runs.
void ScrollView::copyScrollingFrom(const ScrollView& other) {
  copyPanelFrom(other);
  m_length = other.m_length;
  m_barEnabled = other.m_barEnabled;
  m_barStyle = other.m_barStyle;
}

Owned<Widget> ScrollView::duplicate() const {
  auto copy = make<ScrollView>(m_axis);
  copy->copyScrollingFrom(*this);
  return copy;
}

void ScrollView::cloneChildrenInto(Widget& copy) const {
  for (const Node* child : m_content->children()) {
    // The copy has made its own content widget, so only the children are cloned into it. A child
    // that is not a widget is left out.
    if (const auto* widget = dynamic_cast<const Widget*>(child))
      static_cast<ScrollView&>(copy).content().addChild(widget->cloneWidget());
  }
}

}  // namespace dusk
