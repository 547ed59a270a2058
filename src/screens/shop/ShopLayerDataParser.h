#pragma once

#include <map>
#include <vector>

#include "rules/protocol/commands/Shop.h"

namespace dusk {

// The offers of the four shops, fetched once a login and shared by every opening of the shop.
class ShopLayerDataParser {
 public:
  static ShopLayerDataParser& getInstance();

  // Empty until that shop's offers have come.
  const std::vector<ShopItemRecord>& getShopListByType(ShopType type) const;
  // Keeps the offers in the order of their ids, which is the order of the cells.
  void setShopListByType(ShopType type, std::vector<ShopItemRecord> list);

 private:
  std::map<ShopType, std::vector<ShopItemRecord>> m_lists;
};

}  // namespace dusk
