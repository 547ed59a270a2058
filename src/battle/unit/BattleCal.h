#pragma once

namespace dusk {

class AttackNode;
class MonsterBase;

// The arithmetic of a hit. Rates and chances are in percent.
namespace Formula {
int calHitRate(double accuracy, int attackerLevel, int targetLevel);
double calCrit(double accuracy, int targetLevel);
double calHeadDamage(double damage, double headDef, int targetLevel, double multiplier);
double calBodyDamage(double damage, double multiplier);
}  // namespace Formula

namespace BattleCal {

struct DamageRoll {
  double damage = 0;  // 0 is a miss
  bool isCrit = false;
};

// Rolls the outcome of one hit.
DamageRoll calDamage(const AttackNode& hitter, const MonsterBase& target, bool isHead);

}  // namespace BattleCal
}  // namespace dusk
