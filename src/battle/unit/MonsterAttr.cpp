/*
 * Holds a unit's hit points and ammunition and moves them within their limits. Losses and gains of
 * hit points meet in one step that stores the value, refreshes the bar and shows the number. Each
 * gun kind has a fixed capacity and a reserve, both filled from the unit's record at construction;
 * later calls change the reserve alone.
 */
#include "battle/unit/MonsterAttr.h"

#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/world/UIGameEffect.h"
#include "player/DataJsonHelper.h"

namespace dusk {
namespace {

constexpr GunType kGunTypes[] = {GunType::RifleGun,  GunType::SniperGun, GunType::ShotGun,
                                 GunType::RocketGun, GunType::PistolGun, GunType::GatlinGun};

// So that a crowd of one kind does not walk in step.
int rollSpeedOffset() { return rollBetween(-14, 15); }

int countOf(const std::map<GunType, int>& pool, GunType gun) {
  const auto found = pool.find(gun);
  return found == pool.end() ? 0 : found->second;
}

}  // namespace

// Members are set in the order of their declaration, so maxHp is ready for m_hp and maxSpeed for
// curSpeed. The minimum of 1 for maxHp keeps getHpPercent from dividing by zero. A ShootSpeed of 3
// gives a delay of 0.33 s, cut to hundredths.
MonsterAttr::MonsterAttr(MonsterBase& unit)
    : name(unit.data->Name),
      lv(std::max(unit.data->Lv, 1)),
      lvSecret(GameMgr::SecretVal(lv)),
      maxHp(std::max(unit.data->Live, 1)),
      recoveryHp(unit.data->ReLive),
      headDef(GameMgr::SecretVal(unit.data->ArmorHead)),
      maxSpeed(unit.data->Speed + rollSpeedOffset()),
      curSpeed(maxSpeed),
      shootDelay(unit.data->ShootSpeed > 0 ? std::floor(100 / unit.data->ShootSpeed) / 100 : 0),
      m_unit(unit),
      m_hp(GameMgr::SecretVal(maxHp)) {
  for (const GunType gun : kGunTypes) {
    const WeaponCoeRow* factors = DataJsonHelper::getWeaponCoeListByWeaponType(static_cast<GUN_TYPE>(gun));
    m_bulletTNum[gun] = static_cast<int>(unit.data->Ammunition * (factors ? factors->Ammunition : 1));
  }
  m_bulletCNum = m_bulletTNum;
}

int MonsterAttr::subHp(double amount, Num_Type kind, std::optional<Vec2> pos) {
  amount = m_unit.lossFrom(amount);
  // A hook that turns the loss negative makes the hit a heal, shown with addHp's own kind and
  // place.
  if (amount < 0) return addHp(-amount);
  changeHp(std::max(getHp() - amount, 0.0), amount, kind, pos);
  const int left = getHp();
  m_unit.subHpExtra(amount);
  return left;
}

int MonsterAttr::addHp(double amount, Num_Type kind, std::optional<Vec2> pos) {
  // The number shown is the full amount even if the cap cuts it: 95 of 100 plus 10 stores 100 and
  // shows 10.
  changeHp(std::min<double>(getHp() + amount, maxHp), amount, kind, pos);
  return getHp();
}

int MonsterAttr::addHpPer(double percent, Num_Type kind, std::optional<Vec2> pos) {
  return addHp(std::floor(maxHp * percent / 100), kind, pos);
}

void MonsterAttr::changeHp(double hp, double amount, Num_Type kind, std::optional<Vec2> pos) {
  setNowHp(hp);
  m_unit.updateBlood();
  UIGameEffect::createEffectNum(amount, pos.value_or(m_unit.inFront(0, UIGameEffect::kNumberRise)), kind);
}

int MonsterAttr::getBulletTNumByType(GunType gun) const { return countOf(m_bulletTNum, gun); }

int MonsterAttr::getBulletCNumByType(GunType gun) const { return countOf(m_bulletCNum, gun); }

int MonsterAttr::subBulletCNumByType(GunType gun, int count) {
  const int taken = std::min(count, getBulletCNumByType(gun));
  m_bulletCNum[gun] -= taken;
  return taken;
}

int MonsterAttr::addBulletCNumByType(GunType gun, int count) {
  m_bulletCNum[gun] = std::min(getBulletCNumByType(gun) + count, getBulletTNumByType(gun));
  // May start a reload, so the reserve is read again for the answer.
  m_unit.checkIfBulletEmpty();
  return getBulletCNumByType(gun);
}

int MonsterAttr::addBulletCNumPerByType(GunType gun, double fraction) {
  return addBulletCNumByType(gun, static_cast<int>(getBulletTNumByType(gun) * fraction));
}

bool MonsterAttr::isAllBulletNumLack() const {
  // Also true for a unit without guns.
  return std::ranges::none_of(m_unit.equipManager.weapons(), [this](const GunBase& gun) {
    return gun.getCurBulletNum() > 0 || getBulletCNumByType(gun.type) > 0;
  });
}

}  // namespace dusk
