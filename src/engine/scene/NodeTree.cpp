/*
 * Keeps the tree and takes each node through entering, leaving and cleanup. A child sits in its
 * parent's list and knows its place there, so it leaves without a search; whatever shifts the list
 * has to renumber the children. Removal only blanks a place, so a walk over the raw list must
 * expect empty entries, while `children` gives a sorted copy without them.
 */
#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk {

// Runs when an `Owned` lets go of its node. Exit and cleanup each act only once, so a child
// already cleaned up along with its parent is merely queued for deletion here.
void RetireNode::operator()(Node* node) const {
  node->exit();
  node->cleanup();
  Director::getInstance().bury(node);
}

Node::Node() = default;

// A node whose constructor threw comes here without having been cleaned up.
Node::~Node() {
  expire();
  leaveFrameUpdates();
  endActions();
  // The list itself is destroyed after this body, and retiring the children then runs their hooks,
  // which must not reach a parent that is half gone.
  for (const auto& child : m_children) {
    if (child) child->m_parent = nullptr;
  }
}

void Node::adopt(Owned<Node> child) {
  Node& added = *child;
  added.m_parent = this;
  added.m_arrival = ++m_arrivals;
  // Dropping empty places at the end leaves a real child to compare with below, and lets adding
  // and removing by turns reuse the same place.
  while (!m_children.empty() && !m_children.back()) {
    m_children.pop_back();
    --m_holes;
  }
  // Comparing with the last child is enough: a 0 after a 0 stays in order, as the newcomer has the
  // higher arrival number, while a -1 after a 0 calls for a sort.
  if (!m_children.empty() && m_children.back()->m_zOrder > added.m_zOrder) m_childrenSorted = false;
  added.m_place = m_children.size();
  m_children.push_back(std::move(child));
  if (m_cleanedUp) added.cleanup();
  if (m_running) added.enter();
}

Owned<Node> Node::detach() {
  if (!m_parent) return nullptr;
  // The node is out of its parent before `exit` runs, so its exit hooks see no parent, and may
  // even add it elsewhere only through whoever gets `self`.
  Node& parent = *std::exchange(m_parent, nullptr);
  Owned<Node> self = std::move(parent.m_children[m_place]);
  // A node that is never drawn or listed closes its gaps here, once they are half of its list.
  constexpr int kFewHoles = 16;
  // In a list of 40 the 21st gap closes them, since 42 is more than 40; in a list of 20 it is the
  // 17th, as up to 16 are left alone.
  if (++parent.m_holes > kFewHoles && parent.m_holes * std::size_t{2} > parent.m_children.size())
    parent.closeGaps();
  exit();
  return self;
}

void Node::removeFromParent() { detach().reset(); }

void Node::removeAllChildren() {
  for (Node* child : children()) {
    // A hook of an earlier sibling may have moved or removed this one. A removed node keeps its
    // memory until the end of the frame, so its parent can still be asked.
    if (child->m_parent == this) child->removeFromParent();
  }
}

void Node::moveToParent(Node& parent) {
  if (Owned<Node> self = detach()) parent.adopt(std::move(self));
}

void Node::setZOrder(int zOrder) {
  if (zOrder == m_zOrder) return;
  m_zOrder = zOrder;
  if (!m_parent) return;
  // A changed z order counts as a new arrival: the node goes in front of siblings that already
  // have that z order.
  m_arrival = ++m_parent->m_arrivals;
  m_parent->m_childrenSorted = false;
}

void Node::closeGaps() const {
  std::erase(m_children, nullptr);
  m_holes = 0;
  for (std::size_t place = 0; place < m_children.size(); ++place) m_children[place]->m_place = place;
}

void Node::sortChildren() const {
  // The sort below looks into every entry, so the empty ones must go first.
  if (m_holes > 0) closeGaps();
  if (std::exchange(m_childrenSorted, true)) return;
  // No two siblings share an arrival number, so the order is fully determined even though the sort
  // is not stable.
  std::ranges::sort(m_children, {},
                    [](const auto& child) { return std::pair(child->m_zOrder, child->m_arrival); });
  for (std::size_t place = 0; place < m_children.size(); ++place) m_children[place]->m_place = place;
}

std::vector<Node*> Node::children() const {
  sortChildren();
  std::vector<Node*> snapshot(m_children.size());
  std::ranges::transform(m_children, snapshot.begin(), &Owned<Node>::get);
  return snapshot;
}

Node* Node::childByName(std::string_view name) const {
  const auto found =
      std::ranges::find_if(m_children, [&](const auto& child) { return child && child->m_name == name; });
  return found == m_children.end() ? nullptr : found->get();
}

Node* Node::childByTag(int tag) const {
  const auto found =
      std::ranges::find_if(m_children, [&](const auto& child) { return child && child->m_tag == tag; });
  return found == m_children.end() ? nullptr : found->get();
}

Node* Node::findByName(std::string_view name) {
  if (m_name == name) return this;
  if (Node* child = childByName(name)) return child;
  // Deeper matches are sought branch by branch: one far down the first child wins over a
  // grandchild under the second.
  for (const auto& child : m_children) {
    if (Node* found = child ? child->findByName(name) : nullptr) return found;
  }
  return nullptr;
}

bool Node::isDescendantOf(const Node& ancestor) const {
  return m_parent && (m_parent == &ancestor || m_parent->isDescendantOf(ancestor));
}

// Any hook may add, move or remove nodes, this one included: hence the snapshots and the second looks.
void Node::enter() {
  if (m_running || m_cleanedUp) return;
  // Set before the children enter, so that a child added by a hook meanwhile, which the snapshot
  // lacks, enters through `adopt`.
  m_running = true;
  for (Node* child : children()) {
    if (m_running && child->m_parent == this) child->enter();
  }
  if (m_running) raise(NodeEvent::Enter, &Node::onEnter);
}

void Node::exit() {
  if (!std::exchange(m_running, false)) return;
  for (Node* child : children()) {
    if (child->m_parent == this) child->exit();
  }
  raise(NodeEvent::Exit, &Node::onExit);
}

void Node::cleanup() {
  if (std::exchange(m_cleanedUp, true)) return;
  for (Node* child : children()) {
    if (child->m_parent == this) child->cleanup();
  }
  raise(NodeEvent::Cleanup, &Node::onCleanup);
  // Done after the hooks, which can thus still use the node's handles; new actions are refused
  // from the start of the cleanup.
  endActions();
  expire();
  leaveFrameUpdates();
}

void Node::raise(NodeEvent event, void (Node::*hook)()) {
  Director& director = Director::getInstance();
  director.trap([&] { (this->*hook)(); });
  // A callback may call `on` and so reallocate the list; the copy keeps the walk valid, and the
  // newcomer waits for a later event.
  for (const auto snapshot = m_eventCallbacks; const auto& [wanted, callback] : snapshot) {
    if (wanted == event) director.trap(callback);
  }
}

void Node::on(NodeEvent event, std::function<void()> callback) {
  m_eventCallbacks.emplace_back(event, std::move(callback));
}

}  // namespace dusk
