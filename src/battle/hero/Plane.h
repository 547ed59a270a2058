#pragma once

#include <array>

#include "battle/hero/Vehicle.h"

namespace dusk {

// The player's aircraft: it flies through floors in four directions, within a margin of the map's edges, and
// has a main weapon and twin guns at fixed angles.
class Plane : public Vehicle {
 public:
  explicit Plane(const UnitDataRef& record);

  bool isPlane() const override { return true; }
  void update() override;
  void answerMoving(bool on, int direction = 1) override;
  void setMoving(bool on) override;
  void setDirection(int direction) override;
  // It could never land again.
  void jump() override {}

  void runAttackAction() override;
  // That of the main weapon.
  Vec2 getGunHeadPos() const override;
  void updateBonesRotation() override;

 protected:
  void buildHull() override;
  void attack1(float degree) override;
  void attack2(float degree) override;
  void bounce(int away) override;

 private:
  enum Axis { X = 0, Y = 1 };

  void speedUp(Axis axis);
  void speedDown(Axis axis);
  void halt(Axis axis);
  void applyDrive(Axis axis);
  // Whether it is past the margin on the side to which `heading` points.
  bool isLeavingMap(Axis axis, double heading) const;
  void checkIsInMap();

  std::array<Drive, 2> m_drives;
  Size m_mapSize;
};

}  // namespace dusk
