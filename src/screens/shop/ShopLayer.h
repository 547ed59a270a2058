#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/global/CurrentInstance.h"
#include "rules/protocol/commands/Shop.h"
#include "ui/controls/PagedGrid.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The shop: four tabs of offers, for gold, silver, arena score and the limited offers, eight to a page. A
// tap on an offer asks how many, and the server sells them. Each tab is built when it is first shown.
class ShopLayer : public FeatureScreen, public CurrentInstance<ShopLayer> {
 public:
  // With the gold shop's offers on the first opening of a login; later openings use those kept.
  explicit ShopLayer(const std::optional<GetShop::Reply>& goldShop);

 private:
  struct Tab {
    std::unique_ptr<PagedGrid> pages;
    bool firstVisit = true;
  };

  void onClosing() override;
  void onClosed() override;

  void handlerTouchEvent(ShopType type);
  void reloadPageView(ShopType type);
  void buildPages(ShopType type);
  const ShopItemRecord* offerAt(ShopType type, int place) const;
  void handlerCellTouchEvent(int place);
  void buy(ShopType type, int offer, int count);

  ShopType m_curShopType = ShopType::GOLD;
  std::map<ShopType, Tab> m_tabs;
  std::unique_ptr<TabGroup> m_tabGroup;
  Slide m_centerSlide;
  bool m_ifUseGold = false;
};

}  // namespace dusk
