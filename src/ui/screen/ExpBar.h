#pragma once

namespace dusk {

class Node;

namespace IndexHelper {

// Lays the lead hero's experience bar along the bottom of a node, or refreshes the one that it has.
void createExpSprite(Node& node);

}  // namespace IndexHelper
}  // namespace dusk
