#include "screens/backpack/hero/WornSlots.h"

#include <fmt/core.h>

#include "core/config/Screen.h"
#include "engine/action/Actions.h"
#include "engine/widget/ImageView.h"
#include "player/PlayMgr.h"
#include "screens/backpack/model/WearRules.h"
#include "ui/cells/GoodsCells.h"

namespace dusk {
namespace {

constexpr Seconds kDropTime = 0.3;
constexpr Seconds kRiseTime = 0.1;
constexpr Seconds kRiseStarts[kSlotCount] = {0.3, 0.3, 0.45, 0.45, 0.55, 0.55};
constexpr Seconds kFirstStep = 0.3;
constexpr Seconds kStepTime = 0.05;
constexpr float kStepAside = 130;

}  // namespace

WornSlots::WornSlots(Widget& root, const OnTap& onTap) : m_heroId(kLeadHero) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    auto& weapon = root.get<ImageView>(fmt::format("weaponCell{}_Image", slot));
    weapon.setTag(slot);
    weapon.onTap([this, &weapon, onTap, slot] { onTap(weapon, weaponIn(slot)); });
    m_weapons.push_back({weapon, weapon.position()});

    auto& cloth = root.get<ImageView>(fmt::format("equipCell{}_Image", slot));
    cloth.setTag(slot);
    cloth.onTap([this, &cloth, onTap, slot] {
      if (clothIn(slot) != kLockedSlot) onTap(cloth, clothIn(slot));
    });
    m_clothes.push_back({cloth, cloth.position()});
  }
}

PackId WornSlots::weaponIn(int slot) const {
  return WearRules::shownWeapon(*PlayMgr::getInstance().getHeroIdData(m_heroId), slot);
}

PackId WornSlots::clothIn(int slot) const {
  return WearRules::shownCloth(*PlayMgr::getInstance().getHeroIdData(m_heroId), EQUIP_TYPE{slot});
}

void WornSlots::updateUseWeapon() const {
  for (int slot = 1; slot <= kSlotCount; ++slot) reloadUseWeaponCell(slot);
}

void WornSlots::updateFashionCloth() const {
  for (int slot = 1; slot <= kSlotCount; ++slot) reloadFashionClothByPos(slot);
}

void WornSlots::reloadUseWeaponCell(int slot) const {
  ImageView& cell = m_weapons[slot - 1].image;
  const PackId content = weaponIn(slot);
  if (holdsGoods(content)) return BackpageHelper::setWeaponCellById(cell, content);
  BackpageHelper::clearCell(cell, "Pic_whiteWeaponFrame_common_.png");
  cell.get(content == kLockedSlot ? "lock_Image" : "name_Text").setVisible(true);
}

void WornSlots::reloadFashionClothByPos(int slot) const {
  ImageView& cell = m_clothes[slot - 1].image;
  const PackId content = clothIn(slot);
  if (holdsGoods(content)) return BackpageHelper::setEquipCellbyId(cell, content);
  const bool isLocked = content == kLockedSlot;
  BackpageHelper::clearCell(
      cell, isLocked ? "Pic_equipLock_backpackLayer.png" : "Pic_whiteFrame_packbackLayer.png");
  cell.get("euipName_Text").setVisible(!isLocked);
}

void WornSlots::switchTo(int heroId) {
  m_heroId = heroId;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    createUseWeaponEffect(slot);
    createFasionClothEffect(slot);
  }
}

void WornSlots::createUseWeaponEffect(int slot) const {
  const auto& [cell, home] = m_weapons[slot - 1];
  cell.stopAllActions();
  cell.runAction(
      act::sequence(act::moveTo(kDropTime, home - Vec2{0, Screen::height() / 2}),
                    act::after(kRiseStarts[slot - 1] - kDropTime, [=, this] { reloadUseWeaponCell(slot); }),
                    act::moveTo(kRiseTime, home)));
}

void WornSlots::createFasionClothEffect(int slot) const {
  const auto& [cell, home] = m_clothes[slot - 1];
  const Vec2 aside{slot % 2 == 1 ? -kStepAside : kStepAside, 0};
  cell.stopAllActions();
  cell.runAction(act::sequence(
      act::delay(kFirstStep + kStepTime * (slot - 1)), act::moveTo(slot == 1 ? 0 : kStepTime, home + aside),
      act::call([=, this] { reloadFashionClothByPos(slot); }), act::moveTo(kStepTime, home)));
}

}  // namespace dusk
