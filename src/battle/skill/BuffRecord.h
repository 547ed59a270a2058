#pragma once

#include <array>
#include <functional>
#include <vector>

namespace dusk {

class MonsterBase;
class Node;

// The `Type` of a `Buff` row.
enum class Buff_Type {
  Stealth = 1,
  AttackSpeed = 2,
  UnlimitedAmmo = 3,
  Penetration = 4,
  AttackBoost = 5,
  SilenceEnemies = 6,
  Reflect = 7,
  Focus = 8,  // no rule reads it
  HealNearby = 9,
  RocketRing = 10,
  Slow = 11,
  TrackingShot = 12,
  FinishingBlow = 13,
  HealthyGuard = 14,
  Veteran = 15,  // no rule reads it
  LongRange = 16,
  CloseRange = 17,
  CooldownSkip = 18,
  Poison = 19,
  HealOnKill = 20,
  Weakness = 21,
  AmmoOnKill = 22,
  Wound = 23,
  LifeSteal = 24,
  Absorb = 25,
  HealAll = 26,
  Silence = 27,
};
inline constexpr int kBuffKinds = 27;

// The present value of each kind; 0 for one that is not held.
class BuffValues {
 public:
  double& operator[](Buff_Type kind) { return m_values.at(static_cast<std::size_t>(kind) - 1); }
  double operator[](Buff_Type kind) const { return m_values.at(static_cast<std::size_t>(kind) - 1); }

 private:
  std::array<double, kBuffKinds> m_values{};
};

// Who gets a weapon's buff.
enum class BuffRoad { Victim = 1, ShooterOnKill = 2 };

// A buff that can be given to any number of units.
struct BuffRecord {
  Buff_Type effectType{};
  double effect = 0;
  double time = 0;  // seconds
  BuffRoad sType = BuffRoad::Victim;
  // Starts it on a unit. `stage` is a node at the unit's centre that is removed when the buff ends: what the
  // buff shows and times goes there.
  std::function<void(MonsterBase& holder, Node& stage)> sFunc;
  std::function<void(MonsterBase& holder)> eFunc;
};

using BuffList = std::vector<BuffRecord>;

}  // namespace dusk
