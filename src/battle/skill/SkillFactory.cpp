/*
 * Turns skill and buff rows into BuffRecords, and starts the missile rain. createSkillByData looks
 * up a skill's two buff ids and passes each row to createBuff, which sets the numbers and lets the
 * BuffFunc entry add its actions. For a unit's skill, createBuff also plays the sound and gives
 * some kinds to units nearby. The returned records are what the caller still has to apply.
 */
#include "battle/skill/SkillFactory.h"

#include "battle/hero/Hero.h"
#include "battle/skill/BuffActions.h"
#include "battle/skill/MonsterBuff.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/world/GameTools.h"
#include "core/audio/AudioUtil.h"
#include "core/global/Timers.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "rules/tables/JsonHelper.h"

namespace dusk::SkillFactory {
namespace {

constexpr float kBoostReach = 300;
constexpr float kSilenceReach = 350;
constexpr Seconds kRainTime = 3;
constexpr Seconds kRainInterval = 0.1;

enum class Heard { ByDistance, Everywhere };

// How one kind starts: addActions may be null for a kind without actions, and an empty sound keeps
// it quiet.
struct BuffKind {
  Buff_Type type;
  void (*addActions)(BuffRecord&, const BuffSource&);
  std::optional<SoundId> sound;
  Heard heard = Heard::ByDistance;
};

// The kinds that are more than a value.
constexpr BuffKind BuffFunc[] = {
    {Buff_Type::Stealth, BuffActions::stealth, SoundId::Skill},
    {Buff_Type::AttackSpeed, BuffActions::attackSpeed, SoundId::Skill},
    {Buff_Type::UnlimitedAmmo, nullptr, SoundId::Skill},
    {Buff_Type::Penetration, BuffActions::penetration, SoundId::Overdrive, Heard::Everywhere},
    {Buff_Type::AttackBoost, BuffActions::attackBoost, SoundId::Curse},
    {Buff_Type::SilenceEnemies, BuffActions::silence, SoundId::Skill},
    {Buff_Type::Reflect, BuffActions::reflect, SoundId::Overdrive, Heard::Everywhere},
    {Buff_Type::Focus, nullptr, SoundId::Skill},
    {Buff_Type::HealNearby, BuffActions::healNearby, SoundId::Recovery, Heard::Everywhere},
    {Buff_Type::RocketRing, BuffActions::rocketRing, SoundId::ScatterMissile, Heard::Everywhere},
    {Buff_Type::Slow, BuffActions::slow},
    {Buff_Type::Poison, BuffActions::poison},
    {Buff_Type::HealOnKill, BuffActions::healOnKill},
    {Buff_Type::AmmoOnKill, BuffActions::ammoOnKill},
    {Buff_Type::Wound, BuffActions::wound},
    {Buff_Type::LifeSteal, BuffActions::lifeSteal, SoundId::Curse},
    {Buff_Type::Absorb, BuffActions::absorb, SoundId::Skill},
    {Buff_Type::HealAll, BuffActions::healAll, SoundId::Skill},
    {Buff_Type::Silence, BuffActions::silence},
};

// Everywhere passes no unit, so the user's position plays no part in the sound.
void playSound(const BuffKind& kind, const MonsterBase& user) {
  if (kind.sound) AudioUtil::playSoundByDis(*kind.sound, kind.heard == Heard::ByDistance ? &user : nullptr);
}

// Skips the user, who gets the buff, if at all, through the record that createBuff returns.
// Reached units that already hold the kind have it refreshed by addBuff.
void spread(const BuffRecord& record, const MonsterBase& user, bool monsterSide, float reach) {
  for (MonsterBase* unit : BuffActions::unitsAround(user, monsterSide, reach))
    if (unit != &user) unit->buffManager->addBuff(record);
}

}  // namespace

BuffList createSkillByData(const SkillRow& skill, const BuffSource& source) {
  BuffList buffs;
  // Ids without a row and buffs that createBuff keeps back are skipped, so the list holds none,
  // one or two records, Buff1's first.
  for (const int id : {skill.Buff1, skill.Buff2})
    if (const auto row = JsonHelper::getBuffDataById(tables(), id))
      if (auto record = createBuff(*row, source)) buffs.push_back(std::move(*record));
  return buffs;
}

std::optional<BuffRecord> createBuff(const BuffRow& row, const BuffSource& source) {
  // BuffValues has slots for 1 to kBuffKinds only and throws beyond them, so a row of type 0 or 28
  // must stop here.
  if (row.Type < 1 || row.Type > kBuffKinds) return std::nullopt;
  BuffRecord record{static_cast<Buff_Type>(row.Type), static_cast<double>(row.Effect),
                    static_cast<double>(row.Time)};
  const auto* kind = std::ranges::find(BuffFunc, record.effectType, &BuffKind::type);
  // Kinds without an entry, such as LongRange, work through their value alone.
  if (kind == std::end(BuffFunc)) return record;
  // Must come before spread, which hands out this record: neighbours would otherwise get the value
  // without its actions.
  if (kind->addActions) kind->addActions(record, source);
  // A gun makes its buffs long before they are used.
  if (source.gunDamage) return record;

  const MonsterBase& user = source.unit;
  playSound(*kind, user);
  // The boost goes to the user's own side and is returned for the user as well; the silence below
  // reaches only the other side and returns nothing.
  if (kind->type == Buff_Type::AttackBoost) spread(record, user, user.isMonsterSide(), kBoostReach);
  if (kind->type != Buff_Type::SilenceEnemies) return record;
  spread(record, user, !user.isMonsterSide(), kSilenceReach);
  return std::nullopt;
}

void createMissileSkill(MonsterBase& hero) {
  AudioUtil::playSoundById(SoundId::MissileLaunch);
  Node& rain = hero.add();
  const auto drop = [] {
    // Looked up for each missile, since the controlled hero may be gone before the rain ends; that
    // drop is then left out.
    if (Hero* controlled = GameTools::getInstance().getHero()) BulletFactory::createAerolite(*controlled);
  };
  // Removing the rain node takes its child and the child's timer along, which ends the rain after
  // about 3 / 0.1 = 30 drops.
  rain.runAction(act::sequence(act::delay(kRainTime), act::removeSelf()));
  StartNodeTimer(rain.add(), drop, kRainInterval);
}

}  // namespace dusk::SkillFactory
