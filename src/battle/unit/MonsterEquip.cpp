/*
 * Builds the guns from the unit's record once and points the unit's curWeapon at one of them; the
 * vector must not grow later, as that could leave curWeapon dangling.
 */
#include "battle/unit/MonsterEquip.h"

#include "battle/unit/MonsterBase.h"

namespace dusk {

MonsterEquip::MonsterEquip(MonsterBase& unit) : m_unit(unit) {
  for (const BattleWeaponRecord& record : unit.data->takeWeapons) m_weapons.emplace_back(unit, record);
}

void MonsterEquip::switchWeapon(std::optional<int> number) {
  if (m_weapons.empty()) return;
  m_curWeaponId = number.value_or(m_curWeaponId + 1);
  // Wraps round: after gun 3 of 3, number 4 becomes 1.
  if (m_curWeaponId < 1 || m_curWeaponId > std::ssize(m_weapons)) m_curWeaponId = 1;
  m_unit.curWeapon = &m_weapons[m_curWeaponId - 1];
  m_unit.setWeapon();
}

void MonsterEquip::setWeaponPenetrative(bool penetrative) {
  for (GunBase& gun : m_weapons) gun.penetrative = penetrative;
}

WeaponType MonsterEquip::getWeaponType() const {
  return m_unit.curWeapon ? WeaponType::Gun : WeaponType::Hand;
}

}  // namespace dusk
