#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "rules/ItemKinds.h"

namespace dusk {

class IndexScene;
class Widget;

// Wires the buttons of the hub's corner panels to the navigator, and decides which of them show.
class IndexButton : public Node {
 public:
  explicit IndexButton(IndexScene& hub);

  // By its name in the layout, such as "Button_pack".
  Widget& button(std::string_view name) const;
  // Puts the lower row in its place at once, so that the tutorial can point at a button in it.
  void unfoldLowerRow();

  void showFeature(OPEN_LEVEL_TAG id, bool visible);
  // The VIP button takes the first-pay button's place once that reward is claimed.
  void updateFirstPay();

 private:
  void bindButtons();
  void updateDownBt();

  struct RowButton {
    Handle<Widget> widget;
    Vec2 home;
  };
  IndexScene& m_hub;
  std::vector<RowButton> m_lowerRow;
};

}  // namespace dusk
