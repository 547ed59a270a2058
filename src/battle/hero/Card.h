#pragma once

#include "battle/hero/Vehicle.h"

namespace dusk {

class Chassis;

// The player's ground vehicle: it tilts with the floor, jumps, and has a rocket cannon and a gun.
class Card : public Vehicle {
 public:
  explicit Card(const UnitDataRef& record) : Vehicle(record) {}

  void update() override;
  void setMoving(bool on) override;
  void jump() override;
  void jumpGround(const FloorObject* floor = nullptr) override;
  void updateGroundNum(int delta, const FloorObject* floor) override;

  void switchWeapon(std::optional<int> number = {}) override;
  void runAttackAction() override;
  Vec2 getGunHeadPos() const override;
  void updateBonesRotation() override;

 protected:
  void buildHull() override;
  void attack1(float degree) override;
  void attack2(float degree) override;
  void bounce(int away) override;

 private:
  void applyDrive();

  Chassis* m_chassis = nullptr;
  Drive m_drive;
};

}  // namespace dusk
