/*
 * Works out combat power through CalMilPower and keeps the results on the goods and heroes. A
 * hero's record, the user data and the worn goods form a loadout, which is the input for both
 * weapon and hero power. Weapon values are cached on first use and must be recalculated when the
 * gear or level behind them changes. The power of a weapon or hero is stored twice, plain and as a
 * Secret, and both are written together.
 */
#include "core/global/DebugLog.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "player/PlayMgr.h"

namespace dusk {

Loadout PlayMgr::loadoutOf(int heroId) const {
  const HeroRecord* hero = getHeroIdData(heroId);
  if (!hero) return {.heroId = heroId};
  return makeLoadout(*hero, Data::getInstance().getUserData(),
                     [this](PackId id) { return getEquipIdData(id); });
}

WeaponValues PlayMgr::calWeaponMilPowerById(PackId id, std::optional<int> heroId) {
  GoodsRecord* weapon = findGoods(id);
  if (!weapon || !weapon->isWeapon()) return {};
  // An explicit hero wins, then the wearer, then the lead hero. A weapon worn by hero 3 is valued
  // for hero 3 when no hero is given, and one in the bag for the lead hero.
  const int holder = heroId.value_or(weapon->isWorn() ? weapon->HeroId : kLeadHero);
  // A mismatch is just logged; the calculation goes on for the hero asked about.
  if (weapon->isWorn() && weapon->HeroId != holder) {
    print("error:weaponInfo.HeroId must equal to curHeroId when weapon be equip");
  }
  if (!HeroList.contains(holder)) return {};

  const WeaponValues values =
      CalMilPower::calWeaponMilPowerByItemIdAndLevelAndHeroInfo(tables(), loadoutOf(holder), *weapon);
  // Results asked for on behalf of a partner are returned but not stored, so that they do not
  // replace the values which later calls read from the cache.
  if (!heroId || *heroId == kLeadHero) {
    setWeaponMilPowerById(id, values.power);
    weapon->finalHurt = values.hurt;
    weapon->finalShootSpeed = values.shootSpeed;
    weapon->finalBulletBox = values.bulletBox;
    weapon->finalKreloadTime = values.reloadTime;
    weapon->finalFiringRange = values.firingRange;
    weapon->finalAccuracy = values.accuracy;
  } else {
    print("cal and no save milPower");
  }
  return values;
}

std::optional<WeaponValues> PlayMgr::getWeaponMilPowerById(PackId id, std::optional<int> heroId) {
  const GoodsRecord* weapon = getEquipIdData(id);
  if (!weapon) return std::nullopt;
  // The cache of a weapon in the bag holds the lead hero's values, so a partner needs a fresh
  // calculation.
  const bool partnerLooksIntoBag = !weapon->isWorn() && heroId.value_or(kLeadHero) != kLeadHero;
  if (weapon->MilPower == 0 || partnerLooksIntoBag) return calWeaponMilPowerById(id, heroId);
  return WeaponValues{.power = GameMgr::unSecretVal(weapon->MilPowerSecret),
                      .hurt = weapon->finalHurt,
                      .shootSpeed = weapon->finalShootSpeed,
                      .bulletBox = weapon->finalBulletBox,
                      .reloadTime = weapon->finalKreloadTime,
                      .firingRange = weapon->finalFiringRange,
                      .accuracy = weapon->finalAccuracy};
}

std::optional<int> PlayMgr::getMilPowerById(PackId id, std::optional<int> heroId) {
  const GoodsRecord* goods = getEquipIdData(id);
  if (goods && goods->isEquip()) return goods->MilPower;
  // The result is present here, as nullopt is returned just for an id that is not in the pack.
  if (goods && goods->isWeapon()) return getWeaponMilPowerById(id, heroId)->power;
  return std::nullopt;
}

void PlayMgr::setWeaponMilPowerById(PackId id, int power) {
  GoodsRecord* weapon = findGoods(id);
  if (!weapon || !weapon->isWeapon()) return;
  weapon->MilPower = power;
  weapon->MilPowerSecret = GameMgr::SecretVal(power);
}

void PlayMgr::calAllWeaponMilPower() {
  // Passing no hero makes every weapon use its wearer or the lead hero, and makes the results be
  // stored.
  for (const auto& [id, goods] : EquipList) calWeaponMilPowerById(id);
}

void PlayMgr::updateHeroMilPower(int heroId) {
  HeroRecord* hero = findHero(heroId);
  if (!hero) return;
  hero->MilPower = CalMilPower::calHeroMilPower(tables(), loadoutOf(heroId));
  hero->MilPowerSecret = GameMgr::SecretVal(hero->MilPower);
}

void PlayMgr::updateAllHeroMilPower() {
  for (const auto& [heroId, hero] : HeroList) updateHeroMilPower(heroId);
}

void PlayMgr::setEquipLevelById(PackId id, int level) {
  GoodsRecord* goods = findGoods(id);
  if (!goods || goods->Level == level) return;
  // Going through updatePackValue lets a vehicle's values follow the new level.
  updatePackValue({.Id = id, .Level = level});
  if (goods->isEquip()) goods->MilPower = CalMilPower::calEquipMilPowerByItemIdAndLevel(tables(), *goods);
  calWeaponMilPowerById(id);
  // The goods' own power comes first, since the hero's loadout is built from these goods. The
  // weapon call above does nothing for other kinds.
  updateHeroMilPower(goods->HeroId);
  // Every weapon in the bag is valued with the lead hero's attributes.
  if (goods->HeroId == kLeadHero) calAllWeaponMilPower();
}

int PlayMgr::getPlayerMilPower() const {
  const HeroRecord* lead = getHeroIdData(kLeadHero);
  return lead ? GameMgr::unSecretVal(lead->MilPowerSecret) : 0;
}

int PlayMgr::getPlayerHp() const {
  const Loadout lead = loadoutOf(kLeadHero);
  // Without a first weapon the result is 0, whatever the hero wears.
  return lead.firstWeapon() ? static_cast<int>(CalMilPower::calHeroFinalLive(tables(), lead)) : 0;
}

std::map<GUN_TYPE, BestWeapon> PlayMgr::getIndexMaxMilPower() {
  std::map<GUN_TYPE, BestWeapon> best;
  for (const auto& [id, goods] : EquipList) {
    if (!goods.isWeapon()) continue;
    BestWeapon& entry =
        best.try_emplace(goods.gunType(), BestWeapon{.Capa = GameMgr::SecretVal(0)}).first->second;
    const int power = getWeaponMilPowerById(id)->power;
    // The strict comparison keeps the earlier of two equals: powers 300, 450, 450 leave the second
    // weapon. A type whose weapons all have power 0 keeps an entry without an id.
    if (power > GameMgr::unSecretVal(entry.Capa)) entry = {id, GameMgr::SecretVal(power)};
  }
  return best;
}

}  // namespace dusk
