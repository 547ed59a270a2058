#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "rules/Ids.h"

namespace dusk {

class ImageView;
class Widget;

// The cells of a hero's six weapons and six pieces of clothing. Each has its slot as its tag.
class WornSlots {
 public:
  // With a pack id, kEmptySlot or, for a weapon, kLockedSlot.
  using OnTap = std::function<void(Widget& cell, PackId content)>;

  WornSlots(Widget& root, const OnTap& onTap);
  WornSlots(const WornSlots&) = delete;

  void updateUseWeapon() const;
  void updateFashionCloth() const;
  // The cells move out of the way and come back with the other hero's goods.
  void switchTo(int heroId);

 private:
  struct Cell {
    ImageView& image;
    Vec2 home;
  };

  PackId weaponIn(int slot) const;
  PackId clothIn(int slot) const;
  void reloadUseWeaponCell(int slot) const;
  void reloadFashionClothByPos(int slot) const;
  void createUseWeaponEffect(int slot) const;
  void createFasionClothEffect(int slot) const;

  int m_heroId;
  std::vector<Cell> m_weapons;
  std::vector<Cell> m_clothes;
};

}  // namespace dusk
