#include "engine/scene/FrameUpdates.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk {

namespace {

// The nodes lie scattered over the heap: each is fetched a few places ahead of the walk.
constexpr std::size_t kNodesAhead = 8;

}  // namespace

std::size_t FrameUpdates::add(Node& node) {
  m_nodes.push_back(&node);
  return m_nodes.size() - 1;
}

void FrameUpdates::remove(const Node& node, std::size_t place) {
  // A place of a list that is gone, as when the director is being torn down, names nobody here.
  if (place >= m_nodes.size() || m_nodes[place] != &node) return;
  m_nodes[place] = nullptr;
  ++m_holes;
}

void FrameUpdates::fetchActivity(const Node& node) { __builtin_prefetch(&node.m_running); }

void FrameUpdates::advance(Seconds time) {
  Director& director = Director::getInstance();
  for (std::size_t i = 0, count = m_nodes.size(); i < count; ++i) {
    if (i + kNodesAhead < count && m_nodes[i + kNodesAhead]) fetchActivity(*m_nodes[i + kNodesAhead]);
    Node* node = m_nodes[i];
    if (node && node->isActive()) director.trap([&] { node->onFrame(time); });
  }
  if (m_holes * 2 > m_nodes.size()) closeGaps();
}

void FrameUpdates::closeGaps() {
  std::erase(m_nodes, nullptr);
  m_holes = 0;
  for (std::size_t place = 0; place < m_nodes.size(); ++place) m_nodes[place]->m_framePlace = place;
}

}  // namespace dusk
