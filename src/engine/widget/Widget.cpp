/*
 * Turns the calls of the touch listener into presses, which belong to one finger at a time and are
 * told first to the widget's own onPress and then to its handler. beginPress opens a press,
 * continuePress passes on or closes it, and both work on the held and highlighted flags and the
 * stored touch. Copying starts at cloneWidget and descends through cloneChildrenInto.
 * throwNotFound serves the lookups by name.
 */
#include "engine/widget/Widget.h"

#include <fmt/core.h>

#include "engine/base/AssetError.h"
#include "engine/scene/Director.h"

namespace dusk {

void throwNotFound(const Node& root, std::string_view name, bool exists) {
  std::string path = root.name();
  // Ancestors go in front, so a root c inside b inside a reads a/b/c.
  for (const Node* node = root.parent(); node; node = node->parent())
    if (!node->name().empty()) path = node->name() + "/" + path;
  const std::string reason = exists
                                 ? fmt::format("the widget \"{}\" in \"{}\" is of another type", name, path)
                                 : fmt::format("there is no widget \"{}\" in \"{}\"", name, path);
  // Starts at the root itself and climbs, so the innermost widget with a content file is the one
  // named in the error.
  for (const Node* node = &root; node; node = node->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (std::string file = widget ? widget->sourceFile() : ""; !file.empty()) throw AssetError(file, reason);
  }
  throw std::runtime_error(reason);
}

Widget::Widget() {
  setAnchor({0.5f, 0.5f});
  setCascadeOpacity(true);
  setCascadeColor(true);
}

void Widget::setTouchHandler(TouchHandler handler) {
  m_handler = std::move(handler);
  setTouchEnabled(true);
}

void Widget::onTap(std::function<void()> callback) {
  setTouchHandler([callback = std::move(callback)](Widget&, TouchEvent event) {
    // Ended means a finger lifted over the widget, since continuePress turns any other end into
    // Cancelled.
    if (event == TouchEvent::Ended && callback) callback();
  });
}

void Widget::setTouchEnabled(bool enabled) {
  m_touchEnabled = enabled;
  // The listener stays once it is there, so that a press in progress still gets its end.
  if (!enabled || m_listener != ListenerId::None) return;
  m_listener = onTouch({
      .began = [this](const Touch& touch) { return beginPress(touch); },
      .moved = [this](const Touch& touch) { continuePress(touch, TouchEvent::Moved); },
      .ended = [this](const Touch& touch) { continuePress(touch, TouchEvent::Ended); },
      .cancelled = [this](const Touch& touch) { continuePress(touch, TouchEvent::Cancelled); },
      .covers = [this](Vec2 point) { return m_swallow && takesPressAt(point); },
  });
}

// One disabled widget anywhere above is enough to refuse, whereas the touch-enabled flag counts
// only on this widget itself.
bool Widget::acceptsTouches() const {
  for (const Node* node = this; node; node = node->parent()) {
    if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->m_enabled) return false;
  }
  return m_touchEnabled;
}

bool Widget::takesPressAt(Vec2 point) const { return m_touchEnabled && isUnder(point) && acceptsTouches(); }

TouchClaim Widget::beginPress(const Touch& touch) {
  if (!takesPressAt(touch.position)) return TouchClaim::Ignore;
  const TouchClaim claim = m_swallow ? TouchClaim::Swallow : TouchClaim::Claim;
  // A second finger gets the same claim but starts nothing, and m_touch stays with the finger that
  // opened the press.
  if (m_held) return claim;

  for (Node* node = this; node; node = node->parent())
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->onPressWithin(touch);
  m_touch = touch;
  m_held = m_highlighted = true;
  // A handler that throws must not let the touch through to what lies behind, nor leave the press open.
  Director::getInstance().trap([this] { raisePress(TouchEvent::Began); });
  return claim;
}

void Widget::continuePress(const Touch& touch, TouchEvent event) {
  if (!m_held || touch.finger != m_touch.finger) return;
  m_touch = touch;
  // What is hidden in the middle of a press must not fire when the finger lifts.
  const bool isOver = isUnder(touch.position) && acceptsTouches() && isShown();
  // Every event but Moved closes the press. The flags change before the handler runs, so isPressed
  // is already false when it hears Ended.
  m_held = event == TouchEvent::Moved;
  m_highlighted = m_held && isOver;
  raisePress(event == TouchEvent::Ended && !isOver ? TouchEvent::Cancelled : event);
}

void Widget::raisePress(TouchEvent event) {
  // This reaction may remove the widget, which is why isGone is asked before the handler is
  // called.
  onPress(event);
  // A copy, since the handler may replace itself.
  if (const TouchHandler handler = m_handler; handler && !isGone()) handler(*this, event);
}

Owned<Widget> Widget::cloneWidget() const {
  Owned<Widget> copy = duplicate();
  copy->copyPropertiesFrom(*this);
  // Goes through the setter, since a touchable copy needs a listener bound to itself.
  copy->setTouchEnabled(m_touchEnabled);
  copy->m_swallow = m_swallow;
  copy->m_enabled = m_enabled;
  copy->m_bright = m_bright;
  cloneChildrenInto(*copy);
  return copy;
}

void Widget::cloneChildrenInto(Widget& copy) const {
  for (const Node* child : children())
    if (const auto* widget = dynamic_cast<const Widget*>(child)) copy.addChild(widget->cloneWidget());
}

}  // namespace dusk
