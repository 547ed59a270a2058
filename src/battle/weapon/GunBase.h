#pragma once

#include <memory>

#include "battle/skill/BuffRecord.h"
#include "battle/unit/UnitDataRecord.h"
#include "engine/base/Geometry.h"

namespace dusk {

struct BulletRecord;

// One gun that a unit carries, with its clip. Only the player's own guns use up ammunition.
class GunBase : public BattleWeaponRecord {
 public:
  GunBase(MonsterBase& owner, const BattleWeaponRecord& record);

  // False on an empty clip.
  bool fire(Vec2 muzzle, float degree);
  int getCurBulletNum() const { return m_curBulletNum; }
  // Fills the clip from the owner's reserve.
  void reloadBullet();

 private:
  BulletRecord makeShot(Vec2 muzzle, float degree) const;

  MonsterBase& m_owner;
  int m_curBulletNum;
  std::shared_ptr<BuffList> m_hitBuffs = std::make_shared<BuffList>();
  std::shared_ptr<BuffList> m_deadBuffs = std::make_shared<BuffList>();
};

}  // namespace dusk
