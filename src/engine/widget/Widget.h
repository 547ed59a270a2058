#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace dusk {

class Widget;

// A press that ends off the widget, or that a list takes over as a drag, is cancelled.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

// Throws saying that `root` has no node called `name`, or none of the type asked for. Inside a layout that is
// an AssetError on the layout's file, which is not the one that the game was made with.
[[noreturn]] void throwNotFound(const Node& root, std::string_view name, bool exists);

// The node of that name and type in the subtree, or null.
template <class T = Widget>
T* findWidget(Node& root, std::string_view name) {
  return dynamic_cast<T*>(root.findByName(name));
}

// The node of that name and type in the subtree. Throws if there is none.
template <class T = Widget>
T& getWidget(Node& root, std::string_view name) {
  if (T* found = findWidget<T>(root, name)) return *found;
  throwNotFound(root, name, root.findByName(name) != nullptr);
}

// The base of everything in a layout: a node that can be pressed by one finger at a time, and copied. It is
// anchored at its centre and passes its opacity and colour on to its children.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget& sender, TouchEvent event)>;

  Widget();

  template <class T = Widget>
  T& get(std::string_view name) {
    return getWidget<T>(*this, name);
  }
  template <class T = Widget>
  T* find(std::string_view name) {
    return findWidget<T>(*this, name);
  }

  // A widget has one handler: each of these replaces it and turns touches on.
  void setTouchHandler(TouchHandler handler);
  void onTap(std::function<void()> callback);

  bool isTouchEnabled() const { return m_touchEnabled; }
  void setTouchEnabled(bool enabled);
  void setSwallowTouches(bool swallow) { m_swallow = swallow; }
  // The finger of the current or latest press.
  const Touch& touch() const { return m_touch; }
  bool isPressed() const { return m_highlighted; }

  // A disabled widget and all inside it ignore touches. It looks no different: that is `setBright`.
  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled) { m_enabled = enabled; }
  bool isBright() const { return m_bright; }
  void setBright(bool bright) { m_bright = bright; }

  // Sets the width or the height and keeps the other.
  void setWidth(float width) { setContentSize({width, contentSize().height}); }
  void setHeight(float height) { setContentSize({contentSize().width, height}); }

  // A deep copy, with the widgets inside it but without other nodes, handlers or actions. See `clone`.
  Owned<Widget> cloneWidget() const;

  // The content file that this widget was built from, if it is the root of one.
  virtual std::string sourceFile() const { return {}; }

 protected:
  // A new widget of the same class, with this one's own content.
  virtual Owned<Widget> duplicate() const { return make<Widget>(); }
  virtual void cloneChildrenInto(Widget& copy) const;
  virtual bool isUnder(Vec2 worldPoint) const { return hitTest(worldPoint); }
  // The widget's own reaction, before the handler hears of it.
  virtual void onPress(TouchEvent) {}
  // A finger has come down on this widget or on one inside it.
  virtual void onPressWithin(const Touch&) {}
  bool acceptsTouches() const;

 private:
  bool takesPressAt(Vec2 point) const;
  TouchClaim beginPress(const Touch& touch);
  void continuePress(const Touch& touch, TouchEvent event);
  void raisePress(TouchEvent event);

  TouchHandler m_handler;
  Touch m_touch;
  ListenerId m_listener = ListenerId::None;
  bool m_touchEnabled = false;
  bool m_swallow = true;
  bool m_enabled = true;
  bool m_bright = true;
  bool m_held = false;
  bool m_highlighted = false;
};

// A visible copy of a model cell.
template <std::derived_from<Widget> T>
Owned<T> clone(const T& model) {
  Owned<Widget> copy = model.cloneWidget();
  copy->setVisible(true);
  T& typed = dynamic_cast<T&>(*copy);
  (void)copy.release();
  return Owned<T>(&typed);
}

}  // namespace dusk
