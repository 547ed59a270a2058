#pragma once

#include <optional>
#include <vector>

#include "battle/weapon/GunBase.h"

namespace dusk {

// The guns that a unit carries.
class MonsterEquip {
 public:
  explicit MonsterEquip(MonsterBase& unit);

  // Takes up gun `number` (from 1; the first if there is no such gun), or else the next one.
  void switchWeapon(std::optional<int> number = {});
  void setWeaponPenetrative(bool penetrative);
  WeaponType getWeaponType() const;

  const std::vector<GunBase>& weapons() const { return m_weapons; }
  int curWeaponId() const { return m_curWeaponId; }

 private:
  MonsterBase& m_unit;
  std::vector<GunBase> m_weapons;
  int m_curWeaponId = 1;
};

}  // namespace dusk
