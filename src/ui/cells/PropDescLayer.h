#pragma once

#include "engine/scene/Node.h"
#include "rules/Ids.h"

namespace dusk {

class Widget;

// The tooltip of an item: its cell, name and description. It takes no touches.
class PropDescLayer : public Node {
 public:
  // Stands above `worldPoint`, and inside the screen sideways. It belongs on the scene's top node.
  PropDescLayer(ItemId item, Vec2 worldPoint);

  // Makes the cell show the item's tooltip while it is pressed, if the item is a prop and no currency. This
  // replaces the cell's touch handler.
  static void showWhilePressed(Widget& cell, ItemId item);
};

}  // namespace dusk
