/*
 * Maintains the heroes, their slots, suits and skills. Rows are merged into the records, and slots
 * are filled by searching the pack for goods that carry the hero's id. Heroes that first arrive in
 * a table are therefore dressed again once a newly requested pack is in. Setters for the slots in
 * use refresh the hero's power, whereas those for expired goods just store the id.
 */
#include <algorithm>

#include "core/config/Constant.h"
#include "core/global/ListenerEvent.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/base/Log.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Account.h"

namespace dusk {
namespace {

constexpr int OwnedHero::*kSkillSlots[kSkillSlotCount] = {&OwnedHero::Skill1, &OwnedHero::Skill2,
                                                          &OwnedHero::Skill3, &OwnedHero::Skill4};

void merge(HeroRecord& hero, const HeroRow& row) {
  hero.update(row);
  // `Gun` and `State` belong to HeroRecord and not to its base, so they are merged by hand; a
  // field absent from the row keeps its value.
  hero.Gun = row.Gun.value_or(hero.Gun);
  hero.State = row.State.value_or(hero.State);
}

// The hub rebuilds the lead hero's figure when it is next uncovered.
void announceNewLook(int heroId) {
  if (heroId == kLeadHero) ListenerEvent::dispatchCustomEvent(Constant::EventName::RefreshIndexHeroEquip);
}

}  // namespace

const HeroRecord* PlayMgr::getHeroIdData(int heroId) const {
  const auto found = HeroList.find(heroId);
  return found == HeroList.end() ? nullptr : &found->second;
}

// Has to be called before the table is merged, because it subtracts the experience still stored. A
// told 1200 against a stored 1000 gives 200; a lead hero not yet known counts as 0.
int PlayMgr::leadExpGain(const std::optional<HeroTable>& heroes) const {
  if (!heroes || !heroes->contains(kLeadHero)) return 0;
  const HeroRecord* lead = getHeroIdData(kLeadHero);
  return heroes->at(kLeadHero).Exp.value_or(0) - (lead ? lead->Exp : 0);
}

HeroRecord* PlayMgr::findHero(int heroId) {
  const auto found = HeroList.find(heroId);
  return found == HeroList.end() ? nullptr : &found->second;
}

void PlayMgr::setHeroData(const std::vector<HeroRow>& rows) {
  for (const HeroRow& row : rows) {
    // Checked before the subscript below, which would otherwise create a record for an id without
    // a table row.
    if (!tables().Hero.find(row.HeroId)) {
      log::warn("skipped hero {}: the Hero table has no such row", row.HeroId);
      continue;
    }
    HeroRecord& hero = HeroList[row.HeroId];
    merge(hero, row);
    if (hero.Id == kLeadHero) {
      updateUserLv(row);
    } else if (Data::getInstance().Status > GameStatus::Hub) {
      hero.State = HeroState::Resting;  // A partner won in a battle does not walk into it.
    }
    dress(hero);
  }
}

// Rebuilds the slots from the pack. They are emptied first, because the loop writes just those
// slots for which it finds goods.
void PlayMgr::dress(HeroRecord& hero) {
  hero.undress();
  hero.outOfDateCloth = ClothSlots();
  hero.outOfDateWeapon = WeaponSlots();
  for (const auto& [id, goods] : EquipList) {
    if (goods.HeroId != hero.Id) continue;
    if (goods.isExpired()) {
      placeInSlot(goods, hero.outOfDateCloth, hero.outOfDateWeapon);
    } else {
      placeInSlot(goods, hero.fashionCloth, hero.useWeaponInfo);
    }
  }
  setSuitListByHeroId(hero.Id);
  // Power is worked out from the hero's record, so the slots and the suit have to be settled by
  // now.
  updateHeroMilPower(hero.Id);
}

void PlayMgr::updateHeroData(const HeroRow& row) {
  HeroRecord* hero = findHero(row.HeroId);
  if (!hero) return;
  merge(*hero, row);
  if (hero->Id == kLeadHero && (row.Level || row.Exp || row.LastExp)) updateUserLv(row);
}

void PlayMgr::updateHeroTable(const HeroTable& rows) {
  const std::size_t countBefore = HeroList.size();
  for (const auto& [key, row] : rows) {
    if (HeroList.contains(row.HeroId)) {
      updateHeroData(row);
    } else {
      setHeroData({row});
      // An id whose row was skipped waits here too, and dressNewHeroes passes over it when it
      // finds no such hero.
      m_heroesAwaitingGoods.insert(row.HeroId);
    }
  }
  // The size grows only if a hero was really added, so updates and skipped rows cause no request.
  if (HeroList.size() == countBefore) return;
  socketInit::create(GetPack{}, [](const GetPack::Reply& reply) {
    // The goods must be in the pack before dressing, which looks for them there.
    getInstance().addPackTable(reply.Pack);
    getInstance().dressNewHeroes();
  });
}

void PlayMgr::dressNewHeroes() {
  // The exchange empties the waiting set before the loop, so a hero is not dressed again by the
  // next reply, and ids added meanwhile are kept.
  for (const int heroId : std::exchange(m_heroesAwaitingGoods, {})) {
    if (HeroRecord* hero = findHero(heroId)) dress(*hero);
  }
}

void PlayMgr::setFashinCloth(int heroId, EQUIP_TYPE slot, PackId goods) {
  HeroRecord* hero = findHero(heroId);
  if (!hero || !ClothSlots::exists(slot)) return;
  hero->fashionCloth[slot] = goods;
  // The suit follows from the cloth slots and the power from the whole record, hence this order
  // after the slot is written.
  setSuitListByHeroId(heroId);
  updateHeroMilPower(heroId);
  announceNewLook(heroId);
}

void PlayMgr::setOutOfDateCloth(int heroId, EQUIP_TYPE slot, PackId goods) {
  if (HeroRecord* hero = findHero(heroId); hero && ClothSlots::exists(slot))
    hero->outOfDateCloth[slot] = goods;
}

void PlayMgr::setUseWeapon(int heroId, int slot, PackId weapon) {
  HeroRecord* hero = findHero(heroId);
  if (!hero || !WeaponSlots::exists(slot)) return;
  hero->useWeaponInfo[slot] = weapon;
  updateHeroMilPower(heroId);
  announceNewLook(heroId);
}

void PlayMgr::setOutOfDateWeapon(int heroId, int slot, PackId weapon) {
  if (HeroRecord* hero = findHero(heroId); hero && WeaponSlots::exists(slot))
    hero->outOfDateWeapon[slot] = weapon;
}

void PlayMgr::openWeaponCellByPos(int heroId, int slot) {
  HeroRecord* hero = findHero(heroId);
  if (!hero || !WeaponSlots::exists(slot)) return;
  // Opening a cell twice lists it once, but empties its slot each time.
  if (std::ranges::count(hero->WeaponPosi, slot) == 0) hero->WeaponPosi.push_back(slot);
  hero->useWeaponInfo[slot] = kEmptySlot;
}

void PlayMgr::setSuitListByHeroId(int heroId) {
  HeroRecord* hero = findHero(heroId);
  if (!hero) return;
  hero->SuitList = findActiveSuit(tables(), bodyPieces(*hero, [this](PackId id) {
                                    const OwnedGoods* piece = findGoods(id);
                                    // Expired and unknown pieces are handed on as null, so a suit
                                    // is judged by the pieces still in force.
                                    return piece && !piece->isExpired() ? piece : nullptr;
                                  }));
}

void PlayMgr::addHeroSkill(int heroId, LearnedSkill skill) {
  if (HeroRecord* hero = findHero(heroId)) hero->SkillList.push_back(skill);
}

void PlayMgr::setSkillLvBySkillId(int heroId, int skillId, int level) {
  HeroRecord* hero = findHero(heroId);
  if (!hero) return;
  // Changes the first entry with this id; a skill that has not been learned is not added.
  const auto skill = std::ranges::find(hero->SkillList, skillId, &LearnedSkill::SkillId);
  if (skill != hero->SkillList.end()) skill->SkillLv = level;
}

void PlayMgr::equipSkillBySkillPosAndSkillId(int heroId, int slot, int skillId) {
  // Slots count from 1, so slot 3 picks index 2, `Skill3`. Slots outside 1 to 4 are ignored.
  if (slot >= 1 && slot <= kSkillSlotCount) setHeroDetailById(heroId, kSkillSlots[slot - 1], skillId);
}

}  // namespace dusk
