#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "pilot/Arguments.h"

namespace dusk {
class Node;
}

// What a player could see of the running scene.
namespace dusk::pilot {

// The nodes that are not hidden, in the order of the tree, each before its children.
std::vector<Node*> shownNodes();

// The part of the node that is neither off the screen nor clipped away.
std::optional<Rect> rectOnScreen(const Node& node);

// Empty for a node that shows no text.
std::string textOf(const Node& node);

// The frontmost node on the screen that fits and that a tap on its middle would reach, past what covers it
// (a dialog's shield, a guide's mask, a sheet of the host), or null. A text fits a node that shows just that
// or, if there is none, one that contains it. A name may be a path, "list/cell#2/buy": each step lies
// anywhere below the one before, and "#2" picks the second of that name.
Node* findOnScreen(const Target& target);

// The same, whether or not something covers it: the frontmost that fits of what is drawn.
Node* findBeneathCovers(const Target& target);

}  // namespace dusk::pilot
