/*
 * Turns lost hit points into a big attack and a temporary rage on top of ordinary twin-gun fire.
 * `subHpExtra` collects the losses and, at the threshold, `bigAttack` blocks the guns, halts the
 * machine, queues the fireball and starts the rage. `m_bigAttacking` covers only the first part of
 * this; the rage runs on a separate timer and may be renewed while it lasts.
 */
#include "battle/monster/boss/MonsterMachine.h"

#include "battle/weapon/BulletFactory.h"
#include "battle/weapon/Projectile.h"
#include "core/audio/AudioUtil.h"
#include "core/config/EffectConfig.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

constexpr Seconds kFireballWindUp = 0.6;
constexpr Seconds kGunsSilent = 1.5;
constexpr Seconds kHangTime = 2.5;
constexpr Seconds kRageTime = 10;
constexpr double kFireballShare = 0.8;

}  // namespace

MonsterMachine::MonsterMachine(UnitDataRef record) : MonsterFly(std::move(record)) { noHead = true; }

void MonsterMachine::extraInit() {
  // Keeps the normal values, which the rage is computed from and `silence` restores. Lasting
  // changes to damage or shot delay made after this point would be lost at the next rage.
  m_baseDamage = damage;
  m_baseAttackSpeed = attr.shootDelay;
  m_timeNode = &add();
}

void MonsterMachine::attack() {
  if (m_bigAttacking) return;
  for (const char* muzzle : {"bone2", "bone3"}) {
    BulletRecord shot = Moves::bullet(*this);
    shot.position = getBonePos(muzzle);
    shot.penetrative = true;
    BulletFactory::createBullet(shot);
  }
  playOnce("attack");
  appear();
}

void MonsterMachine::subHpExtra(double amount) {
  // Losses during the big attack are dropped, not saved up, so one heavy burst cannot chain
  // fireballs.
  if (m_bigAttacking) return;
  m_costHp.add(amount);
  if (m_costHp.isDue()) bigAttack();
}

void MonsterMachine::bigAttack() {
  m_bigAttacking = true;
  m_costHp.reset();
  Moves::halt(*this, kHangTime);
  playOnce("attack2");
  // The guns return after 1.5 seconds, while the halt goes on until 2.5. If the boss dies first,
  // the flag simply stays set.
  Moves::unlessDead(*this, kGunsSilent, [this] { m_bigAttacking = false; });
  Moves::afterWindUp(*this, kFireballWindUp,
                     [this, hit = shareOfPlayerHp(kFireballShare)] { launchFireball(hit); });
  angry();
  appear();
}

void MonsterMachine::launchFireball(double fireballDamage) {
  AudioUtil::playSoundByDis(SoundId::Skill, this);
  Throw spec = straightThrow("fireball.png", {}, getDapaoPos(), targetDeg(), 900, 2);
  spec.body.shape = CircleShape{50};
  spec.body.isSensor = true;
  // With heroes alone in the mask, floors do not stop the fireball.
  spec.body.maskBits = ConstBitTypeHero;
  Projectile& fireball = Projectile::launch(*this, fireballDamage, spec);
  fireball.addTrail(kProjectileZOrder - 1);
  fireball.onBlast = [&fireball](MonsterBase*) {
    showEffect(EffectConfig::MissileBomb, 0.02, fireball.position(), 4);
    fireball.vanish();
  };
}

void MonsterMachine::angry() {
  // Computed from the stored base, so a rage that begins during another does not stack: a base of
  // 50 gives 100 both times.
  damage = m_baseDamage * 2;
  attr.shootDelay = m_baseAttackSpeed / 2;
  // Drops the pending end of an earlier rage, which would otherwise cut the new one short.
  m_timeNode->stopAllActions();
  m_timeNode->runAction(act::after(kRageTime, [this] { silence(); }));
}

void MonsterMachine::silence() {
  damage = m_baseDamage;
  attr.shootDelay = m_baseAttackSpeed;
}

Vec2 MonsterMachine::getDapaoPos() const { return getBonePos("dapao"); }

void MonsterMachine::updateBonesRotation() {
  bendBones({{"youshangbi", -50, -40}, {"shenti", -50, -60}, {"tou", -15, -15}, {"zuoshangbi", -50, -40}});
}

}  // namespace dusk
