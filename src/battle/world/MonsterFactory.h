#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "battle/unit/UnitDataRecord.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "rules/tables/StageRows.h"

namespace dusk {

class Hero;
class MonsterBase;

using SpawnEntry = WaveGroup;

// The record of a monster of that row, without a drop.
UnitDataRecord monsterRecord(const MonsterRow& row, bool withoutSkills = false);

// The registry of a battle's units, and the place where they come into being. It owns none: they are children
// of the map. A dead monster stays registered until its corpse is gone, and a dead hero for good.
class MonsterFactory {
 public:
  using Units = std::vector<MonsterBase*>;

  static MonsterFactory& getInstance();

  // --- The queue, which the frame step works off from its end, one monster a frame
  // Each monster takes the last of the battle's drop lists for its id.
  void preCreateMonsterData(std::span<const SpawnEntry> entries, bool withoutSkills = false);
  void preCreateMonsterByData(int spawnPoint, UnitDataRecord record);
  void hasMonsterNeedToCreate();
  int queuedNum() const { return static_cast<int>(m_preCreateMonsters.size()); }

  // --- Units at once; never during a contact
  // At the record's spawn point unless a place is given. Null if its `PathId` names no class.
  MonsterBase* createMonster(UnitDataRecord record, std::optional<Vec2> place = {});
  // The player's hero for id 1, else a partner.
  Hero& createHero(BattleHeroRecord record);
  // An arena opponent.
  Hero& createBadHero(BattleHeroRecord record);
  // The tutorial's practice target, which stands still.
  MonsterBase& createGuideMonster();

  void removeMonster(int id) { m_monsters.erase(id); }
  // Puts a vehicle in its rider's place, or the rider back.
  void replaceHero(int id, MonsterBase& unit);
  // Blows every monster away, without deaths, drops or counts.
  void blastAllMonster();
  void clear();

  // Snapshots, in the order of the ids.
  Units getMonsters() const;
  Units getHeros() const;
  Units getSide(bool monsterSide) const { return monsterSide ? getMonsters() : getHeros(); }
  MonsterBase* findHero(int id) const;
  int getMonsterNum() const { return static_cast<int>(m_monsters.size()); }

  // The heroes that are parked while their vehicles are out, by id.
  std::map<int, Handle<Hero>> tempHero;

 private:
  Vec2 spawnPlace(int point) const;
  void enrolMonster(MonsterBase& unit);

  std::map<int, Handle<MonsterBase>> m_monsters;
  std::map<int, Handle<MonsterBase>> m_heros;
  std::vector<UnitDataRecord> m_preCreateMonsters;
  int m_mId = 1;
  int m_hId = 1;
};

// The one nearest to `point`, the first of equals; null if there are none.
MonsterBase* nearestUnit(const MonsterFactory::Units& units, Vec2 point);
// Those that are alive and not hiding.
MonsterFactory::Units targetable(MonsterFactory::Units units);

}  // namespace dusk
