#pragma once

#include <functional>
#include <optional>

#include "battle/weapon/Attacker.h"
#include "engine/physics/PhysicsNode.h"

namespace dusk {

struct FloorObject;

// Whatever can hurt a unit: a bullet, a blast, a hit box, a thrown object. The contact routing finds it as
// the user data of a fixture or a body, hands it to the victim's `hurtBase` and then calls the hooks below.
// They run inside the world step, where a body may be dropped but none made or moved.
class AttackNode : public PhysicsNode {
 public:
  // Takes the unit as owner, with its accuracy and its present damage.
  void arm(MonsterBase& unit);

  virtual double getDamage() const { return damage; }
  // How far it has come from `start`.
  float distanceFlown() const;

  // A monster-side hitter has struck a hero, or a hero-side one a board (no victim).
  virtual void blast(MonsterBase* /*victim*/) {}
  // There is no floor when a shield stopped it.
  virtual void collideWithFloor(const FloorObject* /*floor*/) {}
  // After a hit (for monster-side hitters, on a body only), and when a hook touches a unit.
  virtual void collideWithMonster(MonsterBase& /*unit*/) {}
  // A monster-side hitter has stopped touching a hero's body.
  virtual void leaveWithMonster(MonsterBase& /*unit*/) {}

  Attacker owner;
  double damage = 0;
  double accuracy = 0;
  double twoCritChance = 0;
  std::optional<Vec2> start;
  std::optional<float> degree;                // a killed victim is thrown this way, else away from the owner
  std::shared_ptr<const BuffList> hitBuffs;   // for a victim that survives
  std::shared_ptr<const BuffList> deadBuffs;  // for the owner after a kill
  bool attackDead = false;                    // kills outright, even without an owner
  bool hited = false;                         // spent: hurts nobody any more
  bool isBomb = false;                        // a blast area, whose hooks are not called
  bool isMissile = false;                     // flies through the upper storeys
};

// A hitter whose hooks are set by whoever makes it.
class ScriptedAttack : public AttackNode {
 public:
  void blast(MonsterBase* victim) override;
  void collideWithFloor(const FloorObject* floor) override;
  void collideWithMonster(MonsterBase& unit) override;
  void leaveWithMonster(MonsterBase& unit) override;

  std::function<void(MonsterBase* victim)> onBlast;
  std::function<void(const FloorObject* floor)> onFloor;
  std::function<void(MonsterBase& unit)> onStrike;
  std::function<void(MonsterBase& unit)> onLeave;
};

}  // namespace dusk
