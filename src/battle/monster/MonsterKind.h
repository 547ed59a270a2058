#pragma once

#include "battle/unit/MonsterBase.h"

namespace dusk {

// What the walkers and the flyers share: a row and a skeleton by path id, an AI that hunts heroes, and clocks
// that start a moment after the monster appears.
class MonsterKind : public MonsterBase {
 public:
  // The most hated hero, else the nearest.
  MonsterBase* lockMonster() override;
  // Runs the row's attack pattern.
  void attack() override;
  void updateBonesRotation() override;

 protected:
  MonsterKind(UnitDataRef record, Seconds wakeDelay);

  void initSelf() override;
  // The two steps of `initSelf` that kinds vary: category and mask, then body and head.
  virtual void initBits();
  virtual void initPhysics();
  void setAnimationMix() override;

  // Re-applies the walking speed every `interval`, so that pushes and friction never stop it.
  void keepWalking(Seconds interval, bool inTheAir);
  // One tick of the shot countdown for kinds that set their pause after the shot.
  void fireThenPause(double elapsed);
  // For kinds that may miss their landing contact.
  void landIfLevel();

 private:
  Seconds m_wakeDelay;
};

}  // namespace dusk
