#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/input/Touch.h"
#include "engine/scene/Owned.h"

namespace dusk {

class Renderer;
class Shader;
struct Event;
struct RunningAction;

// How a node is drawn: its place in the scene and its colour with what its ancestors pass down.
struct DrawState {
  Transform transform;
  Color color;
};

enum class NodeEvent { Enter, Exit, Cleanup };

// A thing in the scene. It owns its children, and its actions and listeners end with it. Children are placed
// from the lower-left corner of their parent's content; the anchor is the point, as a share of the content
// size, that stands at the node's position. A scene is simply a node without a parent.
class Node : public Tracked {
 public:
  Node();
  virtual ~Node();

  // --- The tree

  // Children with a negative z order are drawn behind their parent; equals in order of arrival.
  template <class T>
  T& addChild(Owned<T> child, int zOrder) {
    child->setZOrder(zOrder);
    return addChild(std::move(child));
  }
  template <class T>
  T& addChild(Owned<T> child) {
    T& added = *child;
    adopt(std::move(child));
    return added;
  }
  template <class T = Node, class... Args>
  T& add(Args&&... args) {
    return addChild(make<T>(std::forward<Args>(args)...));
  }

  // Takes effect at once: child count, exit, cleanup, null handles. The memory goes at the end of the frame.
  void removeFromParent();
  void removeAllChildren();
  // Takes the node out without cleaning it up. Its actions wait until it is added again.
  Owned<Node> detach();
  void moveToParent(Node& parent);

  Node* parent() const { return m_parent; }
  // A snapshot, back to front.
  std::vector<Node*> children() const;
  int childCount() const { return static_cast<int>(m_children.size()) - m_holes; }
  Node* childByName(std::string_view name) const;
  Node* childByTag(int tag) const;
  // The first of that name in this subtree, this node included; direct children come before deeper ones.
  Node* findByName(std::string_view name);
  bool isDescendantOf(const Node& ancestor) const;

  const std::string& name() const { return m_name; }
  void setName(std::string_view name) { m_name = name; }
  int tag() const { return m_tag; }
  void setTag(int tag) { m_tag = tag; }
  int zOrder() const { return m_zOrder; }
  void setZOrder(int zOrder);

  // --- Place

  Vec2 position() const { return m_position; }
  void setPosition(Vec2 position) { m_position = position; }
  void setPosition(float x, float y) { m_position = {x, y}; }
  void setPositionX(float x) { m_position.x = x; }
  void setPositionY(float y) { m_position.y = y; }
  float scaleX() const { return m_scale.x; }
  float scaleY() const { return m_scale.y; }
  void setScale(float scale) { m_scale = {scale, scale}; }
  void setScale(float x, float y) { m_scale = {x, y}; }
  void setScaleX(float x) { m_scale.x = x; }
  void setScaleY(float y) { m_scale.y = y; }
  // Clockwise degrees.
  float rotation() const { return m_rotation; }
  void setRotation(float degrees) { m_rotation = degrees; }
  // Degrees about the upright axis: at 90 the node is seen edge on.
  void setOrbitAngle(float degrees);
  Vec2 anchor() const { return m_anchor; }
  void setAnchor(Vec2 anchor) { m_anchor = anchor; }
  Size contentSize() const { return m_contentSize; }
  void setContentSize(Size size);

  Transform toParent() const;
  Transform toWorld() const;
  Vec2 localToWorld(Vec2 point) const { return toWorld().apply(point); }
  Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse().apply(point); }
  Vec2 worldPosition() const { return m_parent ? m_parent->localToWorld(m_position) : m_position; }
  // What the node covers, in its own coordinates.
  virtual Rect localBounds() const { return {Vec2{0, 0}, m_contentSize}; }
  Rect boundingBox() const { return toParent().apply(localBounds()); }
  Rect worldRect() const { return toWorld().apply(localBounds()); }
  // Whether a point of the scene lies on the node and is not clipped away by an ancestor.
  bool hitTest(Vec2 worldPoint) const;
  virtual bool clipsChildren() const { return false; }

  // --- Look

  bool isVisible() const { return m_visible; }
  void setVisible(bool visible) { m_visible = visible; }
  // In the running scene and visible, with all its ancestors.
  bool isShown() const;
  int opacity() const { return m_color.a; }
  void setOpacity(int opacity);
  Color color() const { return m_color.withAlpha(255); }
  void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
  // Whether the children take on this node's opacity and colour. Both are off at first.
  void setCascadeOpacity(bool on) { m_cascadeOpacity = on; }
  void setCascadeColor(bool on) { m_cascadeColor = on; }
  // The program that draws this node alone; none means the usual one.
  const std::shared_ptr<const Shader>& shader() const { return m_shader; }
  void setShader(std::shared_ptr<const Shader> shader) { m_shader = std::move(shader); }

  // Draws the subtree. `parent` is what the parent passes down.
  virtual void visit(Renderer& renderer, const DrawState& parent);

  // --- Time

  // The action gets its first update after this call, and runs while the node is active, hidden or not.
  ActionId runAction(Action action);
  void stopAction(ActionId id);
  // Those of this node only: its children's go on.
  void stopAllActions();
  int runningActionCount() const;

  // In the running scene.
  bool isRunning() const { return m_running; }
  // A paused node's actions and frame updates wait, and it is offered no new touch.
  bool isPaused() const { return m_paused; }
  bool isActive() const { return m_running && !m_paused; }
  // Marks the nodes that exist now; nodes added later run.
  void setSubtreePaused(bool paused);

  // --- Listeners

  ListenerId onTouch(TouchListener listener);
  ListenerId onTouches(MultiTouchListener listener);
  void removeTouchListener(ListenerId id);
  // Makes the node take every touch that reaches it, anywhere on the screen.
  ListenerId swallowTouches();
  void listen(std::string_view eventName, std::function<void(const Event&)> receiver);
  // For those who do not derive from the node; runs after the node's own hook.
  void on(NodeEvent event, std::function<void()> callback);

 protected:
  // The hooks. Children hear of each before their parent; an override need not call Node's own.
  virtual void onEnter() {}
  virtual void onExit() {}
  virtual void onCleanup() {}
  virtual void onContentSizeChanged() {}
  // Every frame while the node is active, after the actions, once `enableFrameUpdates` was called.
  virtual void onFrame(Seconds) {}
  void enableFrameUpdates();

  virtual void draw(Renderer&, const DrawState&) {}
  // The two halves of `visit`, for nodes that wrap it.
  DrawState drawState(const DrawState& parent) const {
    return {parent.transform * toParent(), parent.color * m_color};
  }
  void drawSubtree(Renderer& renderer, const DrawState& state);

  // For cloning: takes over name, tag, place and look, but no children, actions or listeners.
  void copyPropertiesFrom(const Node& other);

 private:
  friend class Director;
  friend class FrameUpdates;
  friend struct RetireNode;

  void adopt(Owned<Node> child);
  void closeGaps() const;
  // Closes the gaps that removals left and puts the children in drawing order.
  void sortChildren() const;
  void enter();
  void exit();
  void cleanup();
  void raise(NodeEvent event, void (Node::*hook)());
  void endActions();
  void leaveFrameUpdates();

  Node* m_parent = nullptr;
  // A removed child leaves an empty place, so that a crowd of siblings need not close ranks at each removal;
  // `sortChildren` closes the gaps, as does a removal that leaves more gaps than children. Each child knows
  // its place in the list.
  mutable std::vector<Owned<Node>> m_children;
  mutable int m_holes = 0;
  std::size_t m_place = 0;  // in the parent's list
  mutable bool m_childrenSorted = true;
  int m_arrivals = 0;
  int m_arrival = 0;
  int m_zOrder = 0;
  int m_tag = -1;
  std::string m_name;

  Vec2 m_position{0, 0};
  Vec2 m_scale{1, 1};
  Vec2 m_anchor{0, 0};
  Size m_contentSize;
  float m_rotation = 0;
  float m_orbitScale = 1;

  Color m_color;
  bool m_visible = true;
  bool m_cascadeOpacity = false;
  bool m_cascadeColor = false;
  std::shared_ptr<const Shader> m_shader;

  bool m_running = false;
  bool m_paused = false;
  bool m_cleanedUp = false;
  bool m_hasFrameUpdates = false;
  std::size_t m_framePlace = 0;  // in the director's list of frame updates
  std::vector<std::shared_ptr<RunningAction>> m_actions;
  std::vector<std::pair<NodeEvent, std::function<void()>>> m_eventCallbacks;
};

}  // namespace dusk
