#pragma once

#include "battle/weapon/BulletBase.h"
#include "battle/weapon/Homing.h"

namespace dusk {

// A straight or homing shot.
class BulletGun : public BulletBase {
 public:
  explicit BulletGun(const BulletRecord& record);

  void blast(MonsterBase* victim) override;

 private:
  void home();
  MonsterBase* lockMonster() const;

  bool m_track;
  Handle<Node> m_goal;
  Homing m_homing{150, 8};
};

// A shot that ends in a blast area.
class BulletRocket : public BulletBase {
 public:
  explicit BulletRocket(const BulletRecord& record);

  void blast(MonsterBase* victim) override;
};

// A missile or meteor that falls through the storeys and ends in a blast area.
class BulletMissile : public BulletBase {
 public:
  explicit BulletMissile(const BulletRecord& record);

  void blast(MonsterBase* victim) override;
};

}  // namespace dusk
