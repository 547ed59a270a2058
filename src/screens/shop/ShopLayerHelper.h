#pragma once

#include "rules/protocol/commands/Shop.h"

namespace dusk {

class ImageView;

// Fills the goods cells of the shop.
namespace ShopLayerHelper {

// The currencies by shop, as the amount chooser names them; the limited shop names none.
std::string_view currencyName(ShopType type);
// The pseudo item of a shop's currency; none for the limited shop, whose price the server decides.
std::optional<ItemId> currencyOf(ShopType type);

// Name, icon, count or level, and the price, or the rank that the offer needs. A timed offer shows its
// lifetime under the icon.
void reloadCell(ImageView& cell, const ShopItemRecord& offer, ShopType type);

// Whether the player's military rank is below the offer's.
bool isRankLocked(const ShopItemRecord& offer);
// "上尉" for rank 3.
std::string_view rankTitle(int rank);

}  // namespace ShopLayerHelper

}  // namespace dusk
