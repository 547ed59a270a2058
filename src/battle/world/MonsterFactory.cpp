/*
 * Builds monsters and heroes from data records, adds them to the map and keeps a handle to each
 * under a running id. Waves become queued records, and each call of hasMonsterNeedToCreate passes
 * one of them to createMonster. Monsters and arena opponents share one registry and id counter,
 * while heroes and partners use another, so an id means something only together with its side. Map
 * and game type come from GameTools, which must have its map before a unit is made.
 */
#include "battle/world/MonsterFactory.h"

#include <glm/geometric.hpp>

#include "battle/hero/Hero.h"
#include "battle/monster/UnitClasses.h"
#include "battle/skill/EffectFactory.h"
#include "battle/unit/Dice.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/state/Tables.h"
#include "engine/base/Context.h"
#include "engine/base/Log.h"
#include "rules/protocol/HeroRow.h"
#include "rules/tables/JsonHelper.h"

namespace dusk {
namespace {

UnitDataRef share(UnitDataRecord record) { return std::make_shared<UnitDataRecord>(std::move(record)); }

// Hands out each drop list once, from the back. With two lists for an id and three monsters, the
// first gets the second list, the second gets the first, and the third gets an empty one.
DropList takeDropList(int monsterId) {
  BattleData* battle = GameTools::getInstance().getBattleData();
  if (!battle) return {};
  std::vector<DropList>& lists = battle->dropData[monsterId];
  if (lists.empty()) return {};
  DropList last = std::move(lists.back());
  lists.pop_back();
  return last;
}

// Copies the live units out, so a caller may remove units while it walks the result. Empty handles
// are left out, so this can be shorter than getMonsterNum, which counts entries.
MonsterFactory::Units existing(const std::map<int, Handle<MonsterBase>>& registry) {
  MonsterFactory::Units units;
  units.reserve(registry.size());
  for (const auto& [id, unit] : registry)
    if (unit) units.push_back(unit.get());
  return units;
}

}  // namespace

UnitDataRecord monsterRecord(const MonsterRow& row, bool withoutSkills) {
  UnitDataRecord record{.Id = row.Id,
                        .PathId = row.PathId,
                        .Name = row.Name,
                        .Type = static_cast<Monster_Type>(row.Type),
                        .Lv = row.Lv,
                        .lvSecret = GameMgr::SecretVal(row.Lv),
                        .Live = row.Live,
                        .ReLive = row.ReLive,
                        .Ammunition = row.Ammunition,
                        .ArmorHead = row.ArmorHead,
                        .Speed = row.Speed,
                        .Hurt = row.Hurt,
                        .Accuracy = row.Accuracy,
                        .ShootSpeed = row.ShootSpeed,
                        .BulletSpeed = row.BulletSpeed,
                        .BulletTime = row.BulletTime,
                        .DropId = row.DropId};
  if (withoutSkills) return record;
  for (const int id : row.Skill) {
    // An id without a skill row is passed over, and so is a skill that is neither active nor
    // passive.
    const auto skill = JsonHelper::getSkillDataById(tables(), id);
    if (skill && skill->Type == SkillType::ACTIVE_SKILL) record.Skills.push_back({*skill});
    if (skill && skill->Type == SkillType::PASSIVITY_SKILL) record.BeSkills.push_back({*skill});
  }
  return record;
}

MonsterFactory& MonsterFactory::getInstance() { return gameContext().get<MonsterFactory>(); }

void MonsterFactory::preCreateMonsterData(std::span<const SpawnEntry> entries, bool withoutSkills) {
  for (const SpawnEntry& entry : entries) {
    const MonsterRow* row = JsonHelper::getMonsertDataById(tables(), entry.monsterId);
    // An id without a row still queues its full count, as default records without drops.
    UnitDataRecord record = row ? monsterRecord(*row, withoutSkills) : UnitDataRecord{};
    for (int i = 0; i < entry.count; ++i) {
      // Taken inside the loop, because each monster needs a list of its own while the rest of the
      // record is the same for the whole entry.
      if (row) record.drop = takeDropList(row->Id);
      preCreateMonsterByData(entry.spawnPoint, record);
    }
  }
}

void MonsterFactory::preCreateMonsterByData(int spawnPoint, UnitDataRecord record) {
  record.spawnPoint = spawnPoint;
  m_preCreateMonsters.push_back(std::move(record));
}

void MonsterFactory::hasMonsterNeedToCreate() {
  if (m_preCreateMonsters.empty()) return;
  // The last record queued comes out first: two of A followed by one of B appear as B, A, A. It
  // leaves the queue before the monster is made, so one that fails is not tried again.
  UnitDataRecord record = std::move(m_preCreateMonsters.back());
  m_preCreateMonsters.pop_back();
  createMonster(std::move(record));
}

// A number that names no point gets a random one: a monster outside the walls could never be killed.
Vec2 MonsterFactory::spawnPlace(int point) const {
  const Map& map = GameTools::getInstance().map();
  const auto& points = map.monsterObjs();
  if (const auto named = points.find(point); named != points.end()) return named->second;
  // This has to come before the random pick, which would otherwise step through an empty map.
  if (points.empty()) return map.getBirthPos();
  return std::next(points.begin(), roll(static_cast<int>(points.size())) - 1)->second;
}

// Ids count up from 1 and are not reused until clear, so the registry's order is the order of
// creation.
void MonsterFactory::enrolMonster(MonsterBase& unit) {
  unit.mId = m_mId++;
  m_monsters[unit.mId] = &unit;
}

MonsterBase* MonsterFactory::createMonster(UnitDataRecord record, std::optional<Vec2> place) {
  const UnitDataRef data = share(std::move(record));
  Owned<MonsterBase> made = makeMonster(data);
  if (!made) {
    log::error("创建怪物出错 {}", data->PathId);
    return nullptr;
  }
  const GameTools& tools = GameTools::getInstance();
  // A place given by the caller is used exactly. A spawn point is spread sideways except in base
  // defence: with rolls of 1 to 200, a point at x 500 gives 401 to 600.
  if (!place) {
    place = spawnPlace(data->spawnPoint);
    if (tools.gameType() != GameType::BaseDefence) place->x += static_cast<float>(roll(200) - 100);
  }
  made->setPositionWithBody(*place);
  MonsterBase& unit = tools.map().map().addChild(std::move(made), tools.map().getHeroZOrder() - 1);
  enrolMonster(unit);
  return &unit;
}

// Overwrites aiModel and identity, whatever the caller put there: only kLeadHero is left to the
// player. The registry id is the order of creation, not the record's Id. No position is set here,
// unlike in createBadHero.
Hero& MonsterFactory::createHero(BattleHeroRecord record) {
  record.aiModel = record.Id != kLeadHero;
  record.identity = record.aiModel ? Monster_Identity::Friend : Monster_Identity::Hero;
  Hero& hero = GameTools::getInstance().map().addChildByHeroZOrder(makeUnit<Hero>(share(std::move(record))));
  hero.mId = m_hId++;
  m_heros[hero.mId] = &hero;
  return hero;
}

// Enrolled among the monsters although it is a Hero, so getMonsters and blastAllMonster include
// it. The spawn place is random only as long as no spawn point bears the number kRandomSpawnPoint.
Hero& MonsterFactory::createBadHero(BattleHeroRecord record) {
  record.aiModel = true;
  record.identity = Monster_Identity::Monster;
  record.Type = Monster_Type::Boss;
  Hero& hero = GameTools::getInstance().map().addChildByHeroZOrder(makeUnit<Hero>(share(std::move(record))));
  hero.setPositionWithBody(spawnPlace(kRandomSpawnPoint));
  enrolMonster(hero);
  return hero;
}

MonsterBase& MonsterFactory::createGuideMonster() {
  // Relies on PathId 1 naming a class, since createMonster returns null otherwise.
  MonsterBase& target = *createMonster({.PathId = 1,
                                        .Name = "游荡的僵尸",
                                        .Type = Monster_Type::Elite,
                                        .Live = 20,
                                        .ReLive = 1,
                                        .Ammunition = 1,
                                        .ArmorHead = 1,
                                        .Speed = 200,
                                        .Hurt = 11,
                                        .ShootSpeed = 1,
                                        .BulletSpeed = 2000,
                                        .BulletTime = 2});
  target.aiModel = false;
  target.setMoving(false);
  return target;
}

// The newcomer takes over the id, so findHero with the old id now finds it. The unit it displaces
// is not destroyed and keeps its own mId.
void MonsterFactory::replaceHero(int id, MonsterBase& unit) {
  unit.mId = id;
  m_heros[id] = &unit;
}

void MonsterFactory::blastAllMonster() {
  // Walks a snapshot, so removals cannot upset the loop. The bomb comes first because it is
  // created from the unit.
  for (MonsterBase* unit : getMonsters()) {
    if (!unit->body) continue;
    EffectFactory::createMissileBomb(*unit);
    unit->removeSelf_();
  }
}

// Empties both registries, the queue and tempHero, and starts the ids at 1 again. The units
// themselves stay with the map.
void MonsterFactory::clear() { *this = {}; }

MonsterFactory::Units MonsterFactory::getMonsters() const { return existing(m_monsters); }

MonsterFactory::Units MonsterFactory::getHeros() const { return existing(m_heros); }

MonsterBase* MonsterFactory::findHero(int id) const {
  const auto found = m_heros.find(id);
  return found == m_heros.end() ? nullptr : found->second.get();
}

MonsterBase* nearestUnit(const MonsterFactory::Units& units, Vec2 point) {
  const auto nearest = std::ranges::min_element(
      units, {}, [point](const MonsterBase* unit) { return glm::distance(unit->position(), point); });
  return nearest == units.end() ? nullptr : *nearest;
}

// Filters its own copy, so the registry is untouched.
MonsterFactory::Units targetable(MonsterFactory::Units units) {
  std::erase_if(units, [](const MonsterBase* unit) { return !unit->isTargetable(); });
  return units;
}

}  // namespace dusk
