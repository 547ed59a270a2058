#pragma once

#include <optional>
#include <string_view>

#include "rules/Ids.h"

namespace dusk {

class Button;
class ImageView;

// A cell is an image, such as the layouts' <cell>, that may hold the texts "Lv_Text" and "Num_Text". It can
// be filled any number of times; the icon is its child "iconImg".
namespace DataHelper {

// Shows an item's frame and icon, with its level or count as its kind asks. For timed goods of the pack,
// named by `goods`, it also counts down their lifetime.
void reloadRewardCell(ImageView& cell, ItemId item, std::optional<int> count = {},
                      std::optional<int> level = {}, PackId goods = {});

// Shows a material with "owned/needed", and answers whether the player has enough.
bool reloadRewardPropCell(ImageView& cell, ItemId item, int needed);

// The same with only the amount needed, which is red when short unless `keepColor` is set.
bool reloadRewardPropCellType2(ImageView& cell, ItemId item, int needed, bool keepColor = false);

}  // namespace DataHelper

// The cells of goods in the pack: quality frame, icon, level or count, the mark of fitted parts and the
// countdown of timed goods. Without such goods they show the plain white frame.
namespace BackpageHelper {

void setEquipCellbyId(ImageView& cell, PackId id);
// A wide cell shows the gun from the side.
void setWeaponCellById(ImageView& cell, PackId id);
void setPropCellById(ImageView& cell, PackId id);
// Goods that another player wears, as the server tells of them.
void setOtherGearCell(ImageView& cell, ItemId item, int level, bool hasParts);
// Shows the frame alone: what was drawn is removed, and the children from the layout are hidden.
void clearCell(ImageView& cell, std::string_view frame);

}  // namespace BackpageHelper

namespace GameMgr {

// Turns a button into an item's cell, of the button's size.
void createGoodsImageView(Button& button, ItemId item, std::optional<std::string_view> countText = {});

}  // namespace GameMgr

}  // namespace dusk
