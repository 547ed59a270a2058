/*
 * Shows one item popup at a time and turns its action button into wearing, taking off or opening a
 * box. Both ways in go through open(), which closes the earlier popup, and then place the new one
 * beside the tapped cell. The button carries only the item's id; the record is looked up when it
 * is pressed, and the result of the deed decides whether the popup closes.
 */
#include "screens/backpack/ItemPopups.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "engine/widget/ImageView.h"
#include "guide/GuideConfig.h"
#include "hub/navigation/NavigationMgr.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayMgr.h"
#include "screens/backpack/hero/HeroPanel.h"
#include "screens/backpack/model/WearRules.h"
#include "ui/details/BackpageInfoLayer.h"
#include "ui/details/ItemDetails.h"

namespace dusk {
namespace {

constexpr int kPopupOrder = 100;
constexpr float kEquipGap = 20;
constexpr float kPropLift = 50;
constexpr Seconds kGuideDelay = 0.1;
constexpr int kArsenalEquipTab = 1;
constexpr int kArsenalWeaponTab = 2;

}  // namespace

void ItemPopups::openForBag(const Widget& cell, PackId id) {
  const GoodsRecord* goods = PlayMgr::getInstance().getEquipIdData(id);
  // An unknown id returns before open(), so a popup already on screen stays.
  if (!goods) return;
  const bool isProp = goods->Type == GoodsType::PROP;
  // For a prop that is not an arsenal box, onAct stays empty and only onClose is set.
  BackpageHelper::PopupButtons buttons{.onClose = [this] { close(); }};
  if (!isProp) {
    buttons.onAct = buttonFor(id, [this](const GoodsRecord& gear) { return m_wardrobe.putOn(gear); });
  } else if (isArsenalBox(goods->ItemId)) {
    buttons.onAct = buttonFor(id, [this](const GoodsRecord& box) { return openBox(box); });
  }

  BackpageInfoLayer& popup = open();
  BackpageHelper::createPageInfoLayerById(popup, id, WearRules::counterpart(m_hero.hero(), *goods),
                                          m_hero.heroId(), std::move(buttons));
  // Positions are counted from the cell's corner. With a corner x of 500 and a width of 300, a
  // prop's popup is set at x 300 and raised by 50, a weapon's at 350 and a piece of equipment's at
  // 330.
  const Vec2 corner = cell.worldRect().origin();
  const float width = popup.getInfoBgWidth();
  if (isProp) return popup.setUseViewPos(corner + Vec2{-width * 2 / 3, kPropLift});
  popup.setInfoBgPos(corner.x - width / 2 - (goods->isEquip() ? kEquipGap : 0));

  if (!goods->isWeapon()) return;
  WidgetPosAndSizeList::record(GuideTarget::BAGINFO_EQUIP_BTN, popup.info().background().get("equip_Button"));
  GuideConfig::releaseAfter(m_screen, kGuideDelay, {{Guide::OPEN_BAG_AND_USE_WEAPON, 3}});
}

void ItemPopups::openForSlot(const Widget& cell, PackId id) {
  BackpageInfoLayer& popup = open();
  BackpageHelper::createUnEquipPageInfoLayerById(
      popup, id, m_hero.heroId(),
      {.onClose = [this] { close(); },
       .onAct = buttonFor(id, [this](const GoodsRecord& gear) { return m_wardrobe.takeOff(gear); })});
  // Worn gear is shifted the other way from gear in the bag: with the same corner of 500 and width
  // of 300, the popup is set at 650.
  popup.setInfoBgPos(cell.worldRect().origin().x + popup.getInfoBgWidth() / 2);
}

BackpageInfoLayer& ItemPopups::open() {
  close();
  m_curBackPageInfoLayer = &m_screen.addChild(make<BackpageInfoLayer>(), kPopupOrder);
  return *m_curBackPageInfoLayer;
}

void ItemPopups::close() {
  if (m_curBackPageInfoLayer) m_curBackPageInfoLayer->removeFromParent();
}

// Goods can be sold, used up or replaced while the popup is open, so no record pointer is kept. If
// the id no longer finds anything, the deed is skipped and the popup closes.
std::function<void()> ItemPopups::buttonFor(PackId id, Deed deed) {
  return [this, id, deed = std::move(deed)] {
    const GoodsRecord* goods = PlayMgr::getInstance().getEquipIdData(id);
    if (!goods || deed(*goods) == Wardrobe::Popup::Closes) close();
  };
}

Wardrobe::Popup ItemPopups::openBox(const GoodsRecord& box) {
  const bool holdsWeapon = std::ranges::count(kWeaponBoxes, box.ItemId) > 0;
  // In battle the box stays unopened and the popup stays too, whereas an arsenal that is still
  // locked gives its notice and closes the popup.
  if (isBattleBackpack()) {
    GameMgr::showAlertBar(holdsWeapon ? "战斗中不可使用武器箱！" : "战斗中不可使用装备箱！");
    return Wardrobe::Popup::Stays;
  }
  NavigationMgr& navigator = NavigationMgr::getInstance();
  if (OpenLevelNoticData::getInstance().isOpen(OPEN_LEVEL_TAG::ARSENAL)) {
    // Only the arsenal's exit shows the backpack again.
    m_screen.setVisible(!navigator.hasScreen(FuncType::Arsenal));
    navigator.jumpToLayer(FuncType::Arsenal, {.tab = holdsWeapon ? kArsenalWeaponTab : kArsenalEquipTab});
  } else {
    GameMgr::showAlertBar("军火库未开启！");
  }
  return Wardrobe::Popup::Closes;
}

}  // namespace dusk
