/*
 * Builds a tooltip from a layout and ties it to a cell's touches: a press adds one to the top
 * node, and the release or the cell's exit removes it.
 */
#include "ui/cells/PropDescLayer.h"

#include <algorithm>

#include "core/config/Screen.h"
#include "core/state/Data.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "ui/cells/GoodsCells.h"

namespace dusk {
namespace {

constexpr float kLift = 60;

}  // namespace

PropDescLayer::PropDescLayer(ItemId item, Vec2 worldPoint) {
  setName("PropDescLayer");
  auto& background = add<Layout>("resource/PropDescLayer.csb").get("descBg_Image");
  // The clamp keeps half the width free on either side: with a background 300 wide on a screen of
  // 1000, a point at x 20 is moved to 150.
  const float half = background.contentSize().width / 2;
  background.setPosition(std::clamp(worldPoint.x, half, Screen::width() - half), worldPoint.y + kLift);

  DataHelper::reloadRewardCell(background.get<ImageView>("cell"), item);
  const EquipRow* row = DataJsonHelper::getGoodsInfoByItemId(item);
  background.get<Text>("name_Text").setText(row ? row->Name : "");
  background.get<Text>("desc_Text").setText(row ? row->Des : "");
}

void PropDescLayer::showWhilePressed(Widget& cell, ItemId item) {
  if (isCurrency(item) || DataJsonHelper::getGoodsTypeByItemId(item) != GoodsType::PROP) {
    cell.setTouchEnabled(false);
    return;
  }
  cell.setTouchHandler([item](Widget& sender, TouchEvent event) {
    // Moves are ignored, so the tooltip stays while the finger drags. Every other event first
    // removes the tooltip found by its name, so a new press does not stack a second one.
    if (event == TouchEvent::Moved) return;
    Node& top = *Data::getInstance().maxOrderLayer;
    if (Node* shown = top.childByName("PropDescLayer")) shown->removeFromParent();
    if (event != TouchEvent::Began) return;
    // A cell that goes while it is pressed never hears of the release.
    sender.on(NodeEvent::Exit, [tip = Handle(&top.add<PropDescLayer>(item, sender.worldRect().origin()))] {
      // The handle is empty when a release has already removed the tooltip.
      if (tip) tip->removeFromParent();
    });
  });
}

}  // namespace dusk
