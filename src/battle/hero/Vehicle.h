#pragma once

#include "battle/hero/Hero.h"
#include "battle/weapon/BulletRecord.h"

namespace dusk {

// A vehicle's speed along one axis, in px/s. It grows with every move command and decays without them.
struct Drive {
  void steer(int direction);
  void speedUp(double topSpeed);
  void speedDown();

  double curSpeed = 0;
  double aSpeed = 0;  // the step of the next command
};

// What the player's ground and air vehicles share: two weapons without ammunition, aim windows, a ram that
// is armed while it drives, and the rider, who waits inside. It is built from its rider's own record.
class Vehicle : public Hero {
 public:
  // The rider is kept out of the scene, so that his timers wait.
  void takeRider(Owned<Node> rider) { m_rider = std::move(rider); }
  Owned<Node> releaseRider() { return std::move(m_rider); }

  void answerDegree(float degrees) override { answerDegreeNoRevise(degrees); }
  void answerDegreeNoRevise(float degrees) override;
  void switchWeapon(std::optional<int> number = {}) override;
  void setWeapon() override {}
  double getTotalShootDelay(double delay = 0) const override;
  void attack() override;
  // It rolls out instead.
  void resetXSpeed() override {}

  void hurt() override { delayRecovery(); }
  void updateBlood() override;
  void dead(const AttackNode* hitter = nullptr) override;
  void removeSelf_() override;

  int curWuqi = 1;  // the weapon in use, 1 or 2

 protected:
  explicit Vehicle(const UnitDataRef& record);

  void initSelf() override;
  void onCleanup() override;
  // Gives the body its box, and whatever else it moves with.
  virtual void buildHull() = 0;
  // Fire at an angle of the map.
  virtual void attack1(float degree) = 0;
  virtual void attack2(float degree) = 0;
  // Off a monster that it has rammed; `away` is 1 for the right and -1 for the left.
  virtual void bounce(int away) = 0;

  // A box without friction, so that every hit on it counts as one on the head.
  void createBox(float density);
  void enableAttackBody();
  void disableAttackBody();
  double topSpeed() const;
  // Shots of the two weapons, each with a fresh damage roll.
  BulletRecord rocket(Vec2 muzzle, float degree);
  BulletRecord gunShot(Vec2 muzzle, float degree);

 private:
  class Ram;

  const CardData& cardData() const { return *data->cardData; }
  void createAttackBody();
  BulletRecord shot(Vec2 muzzle, float degree);
  double rollDamage(int low, int high) const;
  float clampToWindow(float degrees) const;

  Ram* m_ram = nullptr;
  Fixture m_attackFixture;
  Owned<Node> m_rider;
};

}  // namespace dusk
