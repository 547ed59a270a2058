#include "screens/shop/ShopLayerDataParser.h"

#include <algorithm>

#include "engine/base/Context.h"

namespace dusk {

// A restart of the game forgets the offers with the rest of the login.
ShopLayerDataParser& ShopLayerDataParser::getInstance() { return gameContext().get<ShopLayerDataParser>(); }

const std::vector<ShopItemRecord>& ShopLayerDataParser::getShopListByType(ShopType type) const {
  static const std::vector<ShopItemRecord> kNone;
  const auto found = m_lists.find(type);
  return found == m_lists.end() ? kNone : found->second;
}

void ShopLayerDataParser::setShopListByType(ShopType type, std::vector<ShopItemRecord> list) {
  std::ranges::sort(list, {}, &ShopItemRecord::SId);
  m_lists[type] = std::move(list);
}

}  // namespace dusk
