/*
 * Works out whether a hit lands and what damage it does. calDamage rolls the hit, then the
 * critical, applies the head or body formula, adds the buff bonuses and rounds at the end. The
 * Formula functions hold no randomness. They divide by levels, so levels must be at least 1, which
 * levelOf ensures.
 */
#include "battle/unit/BattleCal.h"

#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/weapon/AttackNode.h"

namespace dusk {

// A percentage that may pass 100. At level 10 against level 10 with accuracy 1000: 0.998 + 1000 /
// 10000 = 1.098, so 109.
int Formula::calHitRate(double accuracy, int attackerLevel, int targetLevel) {
  const double byLevel = std::pow(static_cast<double>(attackerLevel) / targetLevel * 0.99, 0.15);
  const double byAccuracy = accuracy / std::pow(attackerLevel * 10.0, 2);
  return static_cast<int>(std::floor((byLevel + byAccuracy) * 100));
}

// A percentage that nears 36.7 but never reaches it. Accuracy 1200 against level 10 gives 1200 /
// 2400 * 36.7 = 18.35.
double Formula::calCrit(double accuracy, int targetLevel) {
  return accuracy > 0 ? accuracy / (accuracy + 120.0 * targetLevel) * 36.7 : 0;
}

// Defence weighs less at higher target levels: 200 halves the damage at level 10, as 200 / (200 +
// 200) = 0.5.
double Formula::calHeadDamage(double damage, double headDef, int targetLevel, double multiplier) {
  return damage * (1 - headDef / (headDef + 20.0 * targetLevel)) * multiplier;
}

double Formula::calBodyDamage(double damage, double multiplier) { return damage * multiplier; }

namespace BattleCal {
namespace {

constexpr double kCritMultiplier = 1.5;
constexpr double kDoubleCritMultiplier = 2;
constexpr double kFinishingBelowPercent = 20;
constexpr double kHealthyAbovePercent = 80;

// A level that was tampered with reads as 0, which the formulas cannot divide by.
int levelOf(Secret guarded) { return std::max(GameMgr::unSecretVal(guarded), 1); }

bool rollHit(const AttackNode& hitter, int targetLevel) {
  // Comes first, since the level and card flag are read from the owner. Without one the hit
  // misses.
  if (!hitter.owner) return false;
  if (hitter.owner.isCard) return true;
  const int rate = Formula::calHitRate(hitter.accuracy, levelOf(hitter.owner.lvSecret), targetLevel);
  // Rates of 100 or more hit without a roll, and rates of 1 or less always miss.
  return rate >= 100 || (rate > 1 && rollPercent(rate));
}

double rollCritMultiplier(const AttackNode& hitter) {
  return hitter.twoCritChance > 0 && roll(100) < hitter.twoCritChance ? kDoubleCritMultiplier
                                                                      : kCritMultiplier;
}

// One step for each 100 px beyond 300.
double longRangeShare(double percentPerStep, double distance) {
  // At 20 percent a step, 650 px makes 3 whole steps and a share of 0.6; the cap is 1. Nearer than
  // 400 px there is no full step.
  return distance >= 400 ? std::min(std::floor((distance - 300) / 100) * percentPerStep / 100, 1.0) : 0;
}

// One step for each 70 px short of 400.
double closeRangeShare(double percentPerStep, double distance) {
  // At 10 percent a step, 100 px makes floor(300 / 70) = 4 steps and a share of 0.4; the cap is
  // 1.1.
  return distance <= 330 ? std::min(std::floor((400 - distance) / 70) * percentPerStep / 100, 1.1) : 0;
}

double applyBonuses(double base, const AttackNode& hitter, const MonsterBase& target) {
  const Attacker& attacker = hitter.owner;
  const double distance = hitter.distanceFlown();
  const double health = target.attr.getHpPercent();

  // Range and finishing bonuses are each taken from base and added, so they do not compound. A
  // FinishingBlow of 150 adds half of base. HealthyGuard then reduces the sum, so its place after
  // them matters.
  double damage = base;
  damage += base * longRangeShare(attacker.buff(Buff_Type::LongRange), distance);
  damage += base * closeRangeShare(attacker.buff(Buff_Type::CloseRange), distance);
  if (const double finish = attacker.buff(Buff_Type::FinishingBlow);
      finish != 0 && health < kFinishingBelowPercent)
    damage += base * (finish / 100 - 1);
  if (health > kHealthyAbovePercent) damage *= 1 - target.buff(Buff_Type::HealthyGuard) / 100;
  if (!target.hero && attacker.data->GainHurt != 0)
    damage = std::floor(damage + damage * attacker.data->GainHurt);
  return damage;
}

// The weakest hits keep one decimal, so that they still count.
double truncate(double damage) { return damage > 1 ? std::floor(damage) : std::floor(damage * 10) / 10; }

}  // namespace

DamageRoll calDamage(const AttackNode& hitter, const MonsterBase& target, bool isHead) {
  const int level = levelOf(target.attr.lvSecret);
  // A miss returns before the critical roll and leaves the result at its defaults.
  if (!rollHit(hitter, level)) return {};

  const bool isCrit = rollPercent(Formula::calCrit(hitter.accuracy, level));
  const double multiplier = isCrit ? rollCritMultiplier(hitter) : 1;
  const double raw = hitter.getDamage();
  const double base =
      isHead ? Formula::calHeadDamage(raw, GameMgr::unSecretVal(target.attr.headDef), level, multiplier)
             : Formula::calBodyDamage(raw, multiplier);
  // Rounded only after all bonuses: 3.9 becomes 3, while 0.57 becomes 0.5.
  return {truncate(applyBonuses(base, hitter, target)), isCrit};
}

}  // namespace BattleCal
}  // namespace dusk
