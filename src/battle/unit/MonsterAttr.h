#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/config/BattleConstants.h"
#include "core/global/Secret.h"
#include "engine/base/Geometry.h"

namespace dusk {

class MonsterBase;

// A unit's level, hit points, speeds and ammunition.
class MonsterAttr {
 public:
  static constexpr double recoveryDelay = 2;  // seconds between two steps of regeneration
  static constexpr double squatSpeed = 100;

  explicit MonsterAttr(MonsterBase& unit);

  int getHp() const { return GameMgr::unSecretVal(m_hp); }
  void setNowHp(double hp) { m_hp = GameMgr::SecretVal(hp); }
  int getMaxHp() const { return maxHp; }
  double getHpPercent() const { return 100.0 * getHp() / maxHp; }

  // Each shows the amount, over the unit unless a place is given, and answers the new hit points. None of
  // them kills: only a hit does.
  int subHp(double amount, Num_Type kind = Num_Type::normal, std::optional<Vec2> pos = {});
  int addHp(double amount, Num_Type kind = Num_Type::recovery, std::optional<Vec2> pos = {});
  int addHpPer(double percent, Num_Type kind = Num_Type::recovery, std::optional<Vec2> pos = {});

  void resetCurSpeed() { curSpeed = maxSpeed; }

  // The capacity and the reserve of a gun kind.
  int getBulletTNumByType(GunType gun) const;
  int getBulletCNumByType(GunType gun) const;
  // Answers how many there were to take.
  int subBulletCNumByType(GunType gun, int count);
  // These answer the new reserve.
  int addBulletCNumByType(GunType gun, int count);
  int addBulletCNumPerByType(GunType gun, double fraction);
  bool isAllBulletNumLack() const;

  std::string name;
  int lv;
  Secret lvSecret;
  int maxHp;
  int recoveryHp;
  Secret headDef;
  double maxSpeed;  // px/s, as are the next two
  double curSpeed;
  double curSpeedY = 0;
  double shootDelay;  // of a unit without guns

 private:
  void changeHp(double hp, double amount, Num_Type kind, std::optional<Vec2> pos);

  MonsterBase& m_unit;
  Secret m_hp;
  std::map<GunType, int> m_bulletTNum;
  std::map<GunType, int> m_bulletCNum;
};

}  // namespace dusk
