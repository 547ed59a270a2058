/*
 * Turns a pull of the trigger into bullet records and keeps count of the clip. The constructor
 * sorts the buffs of the gun's skills into two shared lists, and each shot is a snapshot of the
 * gun's and the owner's values that carries both lists along. Firing checks the clip, sends the
 * snapshot, then sees to the sound and, for the player, the ammunition.
 */
#include "battle/weapon/GunBase.h"

#include "battle/hero/Hero.h"
#include "battle/skill/SkillFactory.h"
#include "battle/unit/Dice.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/world/GameTools.h"
#include "core/audio/AudioUtil.h"
#include "core/global/Timers.h"

namespace dusk {
namespace {

constexpr Seconds kSecondShotDelay = 0.02;

void send(const BulletRecord& shot) {
  if (shot.gunType == GunType::RocketGun) {
    BulletFactory::createRocketBullet(shot);
  } else {
    BulletFactory::createBullet(shot);
  }
}

}  // namespace

GunBase::GunBase(MonsterBase& owner, const BattleWeaponRecord& record)
    : BattleWeaponRecord(record), m_owner(owner), m_curBulletNum(record.maxbulletNum) {
  // The buffs are built from the gun's own damage. The owner's total is worked out afresh for each
  // shot, in makeShot.
  for (const SkillRow& skill : skills)
    for (BuffRecord& buff : SkillFactory::createSkillByData(skill, {owner, damage}))
      (buff.sType == BuffRoad::ShooterOnKill ? m_deadBuffs : m_hitBuffs)->push_back(std::move(buff));
}

BulletRecord GunBase::makeShot(Vec2 muzzle, float degree) const {
  return {.owner = m_owner,
          .gunType = type,
          .position = muzzle,
          .degree = degree,
          .speed = speed,
          .time = time,
          .damage = m_owner.getTotalAttackDamage(damage),
          .accuracy = static_cast<double>(GameMgr::unSecretVal(accuracy)),
          .isHero = !m_owner.isMonsterSide(),
          .many = type == GunType::ShotGun ? 2 : 1,
          .track = track,
          .penetrative = penetrative,
          .bounceTimes = bounceTimes,
          .hitBounceTimes = hitBounceTimes,
          .penetrateTimes = penetrateTimes,
          .twoCritChance = twoCritChance,
          .hitBuffs = m_hitBuffs,
          .deadBuffs = m_deadBuffs};
}

bool GunBase::fire(Vec2 muzzle, float degree) {
  const bool unlimited = m_owner.buff(Buff_Type::UnlimitedAmmo) != 0;
  if (m_curBulletNum <= 0 && !unlimited) {
    AudioUtil::playSoundById(SoundId::EmptyMagazine);
    return false;
  }

  const BulletRecord shot = makeShot(muzzle, degree);
  send(shot);
  // The second bullet is a copy of the same record, so it leaves from the same muzzle at the same
  // angle and costs no ammunition. With no chance set, no dice are rolled.
  if (shootTwoChance > 0 && rollPercent(shootTwoChance))
    performWithDelay(
        m_owner, [shot] { send(shot); }, kSecondShotDelay);
  m_owner.runAttackAction();

  // The gun type's number serves directly as the sound's id, so the two enums must keep matching
  // values.
  const auto sound = static_cast<SoundId>(type);
  if (!m_owner.isPlayer()) {
    // Other guns would drown the player's.
    const Hero* player = GameTools::getInstance().getHero();
    if (!player || !player->attacking) AudioUtil::playSoundByDis(sound, &m_owner);
    return true;
  }
  AudioUtil::playSoundById(sound);
  if (!unlimited) {
    --m_curBulletNum;
    m_owner.updateBulletLabel();
    m_owner.checkIfBulletEmpty();
  }
  return true;
}

void GunBase::reloadBullet() {
  // Asks for what the clip lacks and adds what is granted: with room for 30 and 12 left, it asks
  // for 18.
  m_curBulletNum += m_owner.attr.subBulletCNumByType(type, maxbulletNum - m_curBulletNum);
  m_owner.updateBulletLabel();
}

}  // namespace dusk
