/*
 * Adds a timed volley to the lobbed fireball of the base class. The volley's balls fly level to
 * both sides and vanish on a hit, whatever the target's position.
 */
#include "battle/monster/special/MonsterDragon.h"

#include "battle/weapon/Projectile.h"

namespace dusk {
namespace {

constexpr Seconds kPairTimes[] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2};
constexpr double kVolleyFactor = 5;

}  // namespace

void MonsterDragon::update() {
  BurningMonster::update();
  m_bigAttackTime -= config.updateTime;
  // The clock runs on below zero during a jump or a halt, so an overdue volley starts in the first
  // free frame. The next interval is then counted in full from there.
  if (m_bigAttackTime > 0 || jumping || stopTime > 0) return;
  m_bigAttackTime = kVolleyInterval;
  bigAttack();
}

void MonsterDragon::strike() {
  Moves::halt(*this, getTotalShootDelay());
  lobFireball();
}

void MonsterDragon::bigAttack() {
  Moves::halt(*this, 2, 2);
  playOnce("attack3");
  for (const Seconds time : kPairTimes) {
    Moves::afterWindUp(*this, time, [this] {
      breathe(0);
      breathe(180);
    });
  }
}

void MonsterDragon::breathe(float degree) {
  Projectile& ball = launchFireball(kVolleyFactor * getTotalAttackDamage(), degree);
  ball.body.setGravityScale(0);
  ball.onBlast = [&ball](MonsterBase*) { ball.vanish(); };
}

}  // namespace dusk
