#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

class ParticleSystem;
class Projectile;

// What the fire caster and the dragon share: a body in flames, fireballs, and damage that grows by a tenth
// for every twentieth of their hit points that is missing.
class BurningMonster : public SpecialMonster {
 public:
  void subHpExtra(double amount) override;
  void removeSelf_() override;

 protected:
  enum class Flame { Red, Green };

  BurningMonster(UnitDataRef record, Flame flame);

  void extraInit() override;
  // Whole twentieths.
  int stepsMissing() const;
  // After a wind-up, at its target. One that has hit rolls on harmlessly.
  void lobFireball();
  // It goes out on a floor.
  Projectile& launchFireball(double ballDamage, float degree);

  Handle<ParticleSystem> m_particleNode;  // the big flame, behind it

 private:
  ParticleSystem& tinted(ParticleSystem& fire) const;

  Flame m_flame;
  Handle<ParticleSystem> m_particleNode1;  // the small one, in front
};

}  // namespace dusk
