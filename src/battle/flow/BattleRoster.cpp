// Works out who fights in a battle, and with what values.

#include <algorithm>
#include <cmath>

#include "battle/flow/BattleSetup.h"
#include "battle/unit/UnitConfig.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "player/OtherPlayMgr.h"
#include "player/PlayMgr.h"
#include "rules/Stages.h"
#include "rules/formulas/CalMilPower.h"
#include "ui/figures/SpineHelper.h"

namespace dusk {
namespace {

using namespace CalMilPower;

// The path id written into each hero record, the opponent's included.
constexpr int kHeroPathId = 1;
// The single monster kind that the tutorial and the kill task list.
constexpr int kWalkerPathId = 1;

// Rounds down, not to nearest: 7.9 becomes 7.
int whole(double value) { return static_cast<int>(std::floor(value)); }

// The seconds between shots, cut to two decimals.
double delayOf(double shotsPerSecond) {
  // Three shots a second give floor(33.3) / 100 = 0.33. A rate of zero or less counts as one shot,
  // which gives 1.00 and keeps the division defined.
  return std::floor(100 / (shotsPerSecond > 0 ? shotsPerSecond : 1)) / 100;
}

// Each special sets one field of the weapon, so a second special of the same type replaces the
// first instead of adding to it. The order of Kind has to match the numbers in the Type column.
// Chances keep their fraction, while counts are cut to whole numbers; an unknown type leaves the
// weapon as it is.
void applySpecial(BattleWeaponRecord& weapon, const SpecialRow& special) {
  enum Kind { kShootTwo = 1, kBounce, kHitBounce, kPenetrate, kTwoCrit };
  switch (special.Type) {
    case kShootTwo: weapon.shootTwoChance = special.Effect; break;
    case kBounce: weapon.bounceTimes = whole(special.Effect); break;
    case kHitBounce: weapon.hitBounceTimes = whole(special.Effect); break;
    case kPenetrate: weapon.penetrateTimes = whole(special.Effect); break;
    case kTwoCrit: weapon.twoCritChance = special.Effect; break;
    default: break;
  }
}

// The formulas get the whole loadout as well as the gun, so the loadout must be final before the
// first weapon is converted. The shooting speed is cut to a whole number before it becomes a
// delay: 3.8 shots count as 3 and give 0.33 seconds.
BattleWeaponRecord weaponRecord(const Loadout& hero, const OwnedGoods& goods) {
  const JsonMgr& all = tables();
  // The row depends on both the property id and the level. Without one the bullet speed is 0, and
  // the other values still come from the formulas.
  const PropertyRow* property = all.Property.find(goods.ProId, goods.Level);
  BattleWeaponRecord weapon{
      .item = goods.ItemId,
      .type = static_cast<GunType>(goods.SubType),
      .pathId = goods.PathId,
      .quality = goods.Quality,
      .speed = property ? property->BulletSpeed : 0,
      .time = calWeaponFinalBulletTime(all, hero, goods),
      .shootDelay = delayOf(std::floor(calWeaponFinalShootSpeed(all, hero, goods))),
      .damage = std::floor(calWeaponFinalHurt(all, hero, goods)),
      .maxbulletNum = whole(calWeaponFinalBulletBox(all, hero, goods)),
      .reloadTime = calWeaponFinalKreloadTime(all, hero, goods),
      .accuracy = GameMgr::SecretVal(calWeaponFinalAccuracy(all, hero, goods)),
  };
  // Rows are matched by skill id alone, so a skill with several level rows brings all of them
  // along. An id of 0 adds nothing.
  for (const int skillId : goods.skills()) {
    std::ranges::copy_if(all.Skill, std::back_inserter(weapon.skills),
                         [&](const SkillRow& row) { return skillId != 0 && row.SkillId == skillId; });
  }
  // Ids without a row are passed over.
  for (const int id : goods.specials()) {
    if (const SpecialRow* special = all.Special.find(id)) applySpecial(weapon, *special);
  }
  return weapon;
}

// Unlike a weapon's skills, a hero's are matched by id and learned level, so one equipped skill
// brings only the rows of its current level. Active and passive rows go to separate lists, and
// rows of another type are dropped.
void takeSkills(BattleHeroRecord& record, const OwnedHero& hero) {
  for (const int skillId : hero.equippedSkills()) {
    const auto learned = std::ranges::find(hero.SkillList, skillId, &LearnedSkill::SkillId);
    // An equipped skill that was never learned has no level to look up. This check must also come
    // before `learned` is dereferenced below.
    if (skillId <= 0 || learned == hero.SkillList.end()) continue;
    for (const SkillRow& row : tables().Skill) {
      if (row.SkillId != skillId || row.SkillLv != learned->SkillLv) continue;
      if (row.Type == SkillType::ACTIVE_SKILL) record.Skills.push_back({row});
      if (row.Type == SkillType::PASSIVITY_SKILL) record.BeSkills.push_back({row});
    }
  }
}

// Tries the worn outfit first, then the hero's own configuration, and at last the lead hero's id,
// so a figure without a skeleton of its own still gets a number. It reads fashionCloth and Id from
// the record, which must be filled in before the call.
int skeletonOf(const BattleHeroRecord& record, bool showsOutfit) {
  const auto outfit = record.fashionCloth.find(EQUIP_TYPE::CLOTH);
  if (showsOutfit && outfit != record.fashionCloth.end()) {
    if (const auto id = SpineHelper::getHeroSpineIdByFashionId(outfit->second)) return *id;
  }
  const UnitConfig* config = HeroConfig(record.Id);
  return SpineHelper::getHeroSpineIdByFashionId(config ? config->resId : kLeadHero).value_or(kLeadHero);
}

// The loadout is taken by value because a replacement gun may be put into it, which must not reach
// the caller's copy.
BattleHeroRecord heroRecord(const OwnedHero& hero, Loadout loadout, bool showsOutfit) {
  const JsonMgr& all = tables();
  // A hero whose guns have all run out fights with the one that it started with.
  OwnedGoods sidearm;
  // This has to happen before the record is built, since the formulas read the loadout. The
  // loadout keeps a pointer to `sidearm`, which is therefore declared outside this block and lives
  // until the function returns.
  if (loadout.weapons.empty()) {
    sidearm = previewGoods(all.Equip.at(all.Hero.at(hero.Id).Gun));
    loadout.weapons = {&sidearm};
  }
  BattleHeroRecord record{
      .Id = hero.Id,
      .PathId = kHeroPathId,
      .Name = hero.Name,
      .Lv = hero.Level,
      .lvSecret = GameMgr::SecretVal(hero.Level),
      .Live = whole(calHeroFinalLive(all, loadout)),
      .ReLive = whole(calHeroFinalReLive(all, loadout)),
      .Ammunition = whole(calHeroFinalAmmunition(all, loadout)),
      .ArmorHead = std::floor(calHeroFinalArmorHead(all, loadout)),
      .Speed = std::floor(calHeroFinalSpeed(all, loadout)),
  };
  for (const OwnedGoods* weapon : loadout.weapons)
    record.takeWeapons.push_back(weaponRecord(loadout, *weapon));
  // There is one entry per equipment type; a later piece of the same type replaces the earlier
  // one.
  for (const OwnedGoods* worn : loadout.clothes) record.fashionCloth[worn->equipType()] = worn->PathId;
  record.resId = skeletonOf(record, showsOutfit);
  takeSkills(record, hero);
  return record;
}

// Gives the rider a vehicle card. The hit points and the base damage derive from the rider, so
// Live and takeWeapons must be set already. A vehicle without a row in Carrying leaves cardData
// unset, and callers have to test for that.
void prepareCardData(BattleHeroRecord& rider, const GoodsRecord& vehicle) {
  const CarryingRow* row = tables().Carrying.find(vehicle.ProId);
  if (!row) return;
  // Shares become whole percentages, 0.15 giving 15. Rounding matters here: 0.29 * 100 is slightly
  // below 29 in floating point, and cutting it would give 28.
  const auto percent = [](double share) { return static_cast<int>(std::lround(share * 100)); };
  rider.cardData = CardData{
      .name = vehicle.Name,
      .pathId = vehicle.PathId,
      .level = vehicle.Level,
      .hp = whole(rider.Live * vehicle.durability),
      .speed = static_cast<double>(row->Speed),
      .time = static_cast<double>(row->LastTime),
      .cd = static_cast<double>(row->CdTime),
      .cType = static_cast<CARRIER_TYPE>(row->Type),
      .attackLow1 = percent(vehicle.mainMinAtk),
      .attackMax1 = percent(vehicle.mainMaxAtk),
      .attackLow2 = percent(vehicle.secondlyMinAtk),
      .attackMax2 = percent(vehicle.secondlyMaxAtk),
      .attackLow3 = percent(vehicle.rMinAtk),
      .attackMax3 = percent(vehicle.rMaxAtk),
      .shootDelay1 = delayOf(row->MainSpeed),
      .shootDelay2 = delayOf(row->SecondlySpeed),
  };
  // The card's base damage grows by the damage of every gun that the rider carries, not just the
  // one in hand.
  for (const BattleWeaponRecord& weapon : rider.takeWeapons) rider.cardData->baseDamage += weapon.damage;
}

// The formulas have counted the title already; in battle it counts once more.
void HeroTitleData(BattleHeroRecord& lead, const TitleRow& title) {
  // A title has two bonuses, applied one after the other. If both name the same value, the second
  // works on the result of the first.
  for (const auto& [code, percent] :
       {std::pair(title.Property1, title.Percent1), {title.Property2, title.Percent2}}) {
    // Adds the percentage and rounds down: 250 raised by 5 is 262.5, stored as 262. GainHurt below
    // is a fraction instead, so there 5 adds 0.05.
    const auto raised = [share = percent](double value) { return whole(value + value * share / 100); };
    switch (static_cast<TitleBonus>(code)) {
      case TitleBonus::Live: lead.Live = raised(lead.Live); break;
      case TitleBonus::Hurt: lead.GainHurt += percent / 100.0; break;
      case TitleBonus::ReLive: lead.ReLive = raised(lead.ReLive); break;
      case TitleBonus::ArmorHead: lead.ArmorHead = raised(lead.ArmorHead); break;
      default: break;
    }
  }
  lead.TitleId = title.Id;
}

// Walks the hero ids upwards from the lead and stops at the first one that the player does not
// have, so a gap in the ids would end the roster there. Only the lead shows its outfit and
// receives the title.
void prepareHerosData(BattleData& battle) {
  const PlayMgr& player = PlayMgr::getInstance();
  for (int id = kLeadHero; const HeroRecord* hero = player.getHeroIdData(id); ++id) {
    BattleHeroRecord& record =
        battle.heros.emplace_back(heroRecord(*hero, player.loadoutOf(id), id == kLeadHero));
    // The vehicle is whatever the hero wears as PROTECTCLOTH. Its card is made before the title is
    // applied, so its hit points come from Live without the extra title bonus.
    if (const GoodsRecord* vehicle = player.getEquipIdData(hero->fashionCloth[EQUIP_TYPE::PROTECTCLOTH])) {
      prepareCardData(record, *vehicle);
    }
    const TitleRow* title = Data::getInstance().getTitleTable();
    if (title && id == kLeadHero) HeroTitleData(record, *title);
    battle.heroPathIds.insert(record.resId);
    if (record.cardData) battle.cardPathIds.insert(record.cardData->pathId);
  }
}

// The opponent goes through the same conversion as the player's heroes, outfit included, but gets
// neither a vehicle card nor the extra title bonus.
void preparePvpHerosData(BattleData& battle) {
  const OtherPlayMgr& other = OtherPlayMgr::getInstance();
  BattleHeroRecord& record =
      battle.pvpHeros.emplace_back(heroRecord(other.getHeroOtherInfo(), other.loadout(), true));
  // The name in the arena data, when there is any, replaces the hero's own.
  if (other.getPvpGameOverData()) record.Name = other.getPvpGameOverData()->otherData.name;
  battle.heroPathIds.insert(record.resId);
}

// Collects the look of each monster in the stage's waves. Monsters that share a PathId end up as
// one entry in the set, and a monster id without a row is skipped.
void addWaveKinds(std::set<int>& kinds, const StageRecord& stage) {
  for (const int waveId : stage.CopyMonster1) {
    for (const WaveGroup& group : tables().CopyMonster.at(waveId).Monster) {
      if (const MonsterRow* monster = tables().Monster.find(group.monsterId)) kinds.insert(monster->PathId);
    }
  }
}

// Only stages and the world boss read their monsters from the waves. The other types listed here
// have fixed kinds, and the rest add none.
void prepareMonsterData(BattleData& battle, const StageRecord& stage) {
  switch (battle.gameType) {
    case GameType::Stage:
    case GameType::WorldBoss: addWaveKinds(battle.monsterPathIds, stage); break;
    case GameType::BaseDefence:
      for (int kind = 1; kind <= stage::kBesiegerKinds; ++kind) battle.monsterPathIds.insert(kind);
      break;
    case GameType::Tutorial:
    case GameType::KillTask: battle.monsterPathIds = {kWalkerPathId}; break;
    default: break;
  }
}

// Copies the lists one for one and in order. An empty list still yields an empty entry, so the
// position of each list under its monster is kept.
void takeDrops(BattleData& battle, const StageDrops& drops) {
  for (const auto& [monsterId, lists] : drops) {
    for (const std::vector<ItemCount>& list : lists) {
      DropList& taken = battle.dropData[monsterId].emplace_back();
      for (const ItemCount& drop : list) taken.push_back({drop.ItemId, drop.Num});
    }
  }
}

}  // namespace

// The game type and the drops must be settled in the setup before this call, because the type
// decides which monsters are listed and whether an opponent joins.
BattleData makeBattleData(const BattleSetup& setup, const StageRecord& stage) {
  BattleData battle{.gameType = setup.gameType};
  prepareHerosData(battle);
  prepareMonsterData(battle, stage);
  if (battle.gameType == GameType::Arena) preparePvpHerosData(battle);
  takeDrops(battle, setup.BattleRes);
  return battle;
}

}  // namespace dusk
