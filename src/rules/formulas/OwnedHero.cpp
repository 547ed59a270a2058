/*
 * Keeps a hero's record up to date and fills its slots. Undressing comes before placing goods,
 * since it wipes whatever the slots hold.
 */
#include "rules/formulas/OwnedHero.h"

#include "rules/Warn.h"
#include "rules/formulas/OwnedGoods.h"

namespace dusk {

void OwnedHero::update(const HeroRow& row) {
  Id = row.HeroId;
  Level = row.Level.value_or(Level);
  Exp = row.Exp.value_or(Exp);
  LastExp = row.LastExp.value_or(LastExp);
  Name = row.Name.value_or(Name);
  SkillList = row.SkillList.value_or(SkillList);
  Skill1 = row.Skill1.value_or(Skill1);
  Skill2 = row.Skill2.value_or(Skill2);
  Skill3 = row.Skill3.value_or(Skill3);
  Skill4 = row.Skill4.value_or(Skill4);
  // Newly opened slots stay locked in useWeaponInfo until undress is called.
  if (row.WeaponPosi) WeaponPosi = parseWeaponSlots(*row.WeaponPosi);
}

void OwnedHero::undress() {
  fashionCloth = ClothSlots();
  useWeaponInfo = WeaponSlots(kLockedSlot);
  // Opening follows the locking of all slots. A listed number outside the existing slots throws.
  for (const int slot : WeaponPosi) useWeaponInfo[slot] = kEmptySlot;
  SuitList = {};
}

void placeInSlot(const OwnedGoods& goods, ClothSlots& clothes, WeaponSlots& weapons) {
  // A slot number of 0 wraps to a huge index in exists and is refused, so goods without a slot
  // reach the warning.
  if (goods.isEquip() && ClothSlots::exists(goods.equipType())) {
    clothes[goods.equipType()] = goods.Id;
  } else if (goods.isWeapon() && WeaponSlots::exists(goods.weaponSlot())) {
    weapons[goods.weaponSlot()] = goods.Id;
  } else {
    warnOfData("goods {} are worn in no slot (Position {})", raw(goods.Id), goods.Position);
  }
}

}  // namespace dusk
