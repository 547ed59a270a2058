/*
 * Finds nodes of the running scene by text or by path. Both finders list the shown nodes afresh,
 * narrow that list with filters that keep its order, and take the last one left as the frontmost.
 * They differ in one step: findOnScreen also asks the touch dispatcher whether a tap would arrive.
 */
#include "pilot/Sight.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/TextSource.h"
#include "rules/protocol/wire/Value.h"

namespace dusk::pilot {
namespace {

using Nodes = std::vector<Node*>;

// A hidden node ends the walk, so its children are left out even if they are visible themselves.
void collectShown(Node& node, Nodes& nodes) {
  if (!node.isVisible()) return;
  nodes.push_back(&node);
  for (Node* child : node.children()) collectShown(*child, nodes);
}

template <class Test>
Nodes only(Nodes nodes, const Test& test) {
  std::erase_if(nodes, [&](const Node* node) { return !test(*node); });
  return nodes;
}

Nodes onScreen(Nodes nodes) {
  return only(std::move(nodes), [](const Node& node) { return rectOnScreen(node).has_value(); });
}

// Those whose middle, where a tap lands, no shield, mask or widget above them covers.
Nodes withinReach(Nodes nodes) {
  const TouchDispatcher& touches = Director::getInstance().touches();
  return only(std::move(nodes), [&](const Node& node) {
    const auto rect = rectOnScreen(node);
    return rect && touches.reaches(node, rect->center());
  });
}

// The exact match is sought among nodes already on the screen: with "Buy" and "Buy all" showing,
// "Buy" finds just the first, but if that one is scrolled away, the second is found.
Nodes withText(const Nodes& shown, std::string_view text) {
  const Nodes containing =
      onScreen(only(shown, [&](const Node& node) { return textOf(node).find(text) != text.npos; }));
  const Nodes exact = only(containing, [&](const Node& node) { return textOf(node) == text; });
  return exact.empty() ? containing : exact;
}

// "name" or "name#2".
Nodes withName(const Nodes& candidates, std::string_view step) {
  const std::size_t hash = step.find('#');
  const Nodes named = only(candidates, [&](const Node& node) { return node.name() == step.substr(0, hash); });
  if (hash == step.npos) return named;
  // The count starts at 1, in tree order. A number that cannot be read becomes 0, which is out of
  // range and finds nothing.
  const auto place = wire::parseInteger(step.substr(hash + 1)).value_or(0);
  return place >= 1 && place <= std::ssize(named) ? Nodes{named[place - 1]} : Nodes{};
}

// For "list/cell#2", all nodes named "list" are found first, then the second "cell" in the tree
// below any of them, not the second of each list. Steps are not tested for being on the screen;
// the callers test the final nodes.
Nodes alongPath(const Nodes& candidates, std::string_view path) {
  const std::size_t slash = path.find('/');
  const Nodes found = withName(candidates, path.substr(0, slash));
  if (slash == path.npos) return found;
  const auto isBelowOne = [&](const Node& node) {
    return std::ranges::any_of(
        found, [&](const Node* above) { return above != &node && node.isDescendantOf(*above); });
  };
  return alongPath(only(candidates, isBelowOne), path.substr(slash + 1));
}

}  // namespace

Nodes shownNodes() {
  Nodes nodes;
  if (Node* scene = Director::getInstance().runningScene()) collectShown(*scene, nodes);
  return nodes;
}

std::optional<Rect> rectOnScreen(const Node& node) {
  Rect window({0, 0}, Director::getInstance().visibleSize());
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->clipsChildren()) window = window.intersection(above->worldRect());
  }
  const Rect rect = node.worldRect();
  // A node without a size only groups others, and counts by its place. One that has a size must show some of
  // it.
  if (node.localBounds().size() == Size{})
    return window.contains(rect.origin()) ? std::optional(rect) : std::nullopt;
  // The seen part is what gets tapped: with a window 100 wide, a node from 90 to 130 gives 90 to
  // 100, so its middle is 95 and not 110.
  const Rect seen = rect.intersection(window);
  return seen.width > 0 && seen.height > 0 ? std::optional(seen) : std::nullopt;
}

std::string textOf(const Node& node) {
  const auto* source = dynamic_cast<const TextSource*>(&node);
  return source ? source->shownText() : std::string();
}

Node* findOnScreen(const Target& target) {
  // Every text contains the empty one, so an empty pattern would match any node.
  if (target.pattern.empty()) return nullptr;
  const Nodes found = withinReach(target.isText ? withText(shownNodes(), target.pattern)
                                                : alongPath(shownNodes(), target.pattern));
  return found.empty() ? nullptr : found.back();
}

Node* findBeneathCovers(const Target& target) {
  if (target.pattern.empty()) return nullptr;
  const Nodes found = target.isText ? withText(shownNodes(), target.pattern)
                                    : onScreen(alongPath(shownNodes(), target.pattern));
  return found.empty() ? nullptr : found.back();
}

}  // namespace dusk::pilot
