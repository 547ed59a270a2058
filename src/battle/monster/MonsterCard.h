#pragma once

#include "battle/monster/Monster.h"

namespace dusk {

class Chassis;

// The enemy's armoured vehicle: a rocket cannon on a tilting chassis. It stands still while it fires.
class MonsterCard : public Monster {
 public:
  explicit MonsterCard(UnitDataRef record);

  void update() override;
  void setMoving(bool on) override;
  void jump() override;
  void jumpGround(const FloorObject* floor = nullptr) override;
  void updateGroundNum(int delta, const FloorObject* floor) override;

  // Takes an angle of the map, and keeps it relative to the tilted body.
  void setAttackDeg(float degrees) override { Monster::setAttackDeg(degrees + rotateDeg); }
  void updateBonesRotation() override;
  Vec2 getGunHeadPos() const override;
  void attack() override;

 protected:
  void initPhysics() override;
  void extraInit() override;

  // The aim as an angle of the map.
  float shotDegree() const { return attackDeg - rotateDeg; }
  void startSmoke();

 private:
  bool isAimInWindow() const;

  Chassis* m_chassis = nullptr;
};

}  // namespace dusk
