/*
 * Keeps the count of lost hit points that leads to a salvo, and fires the two kinds of shot that
 * vehicle bosses build on: a plain shell and a tracking rocket. The salvo itself comes from
 * angryAttack() in a derived class, which can call fireShell() and launchRocket().
 */
#include "battle/monster/boss/VehicleBoss.h"

#include "battle/weapon/BulletFactory.h"
#include "engine/render/Sprite.h"

namespace dusk {

Vec2 VehicleBoss::getGunPos() const { return getBonePos("wuqi"); }

void VehicleBoss::subHpExtra(double amount) {
  m_costHp.add(amount);
  // A salvo that falls due in mid-jump isn't dropped: the count stays as it is, and the next loss
  // taken on the ground sets it off.
  if (!m_costHp.isDue() || jumping) return;
  m_costHp.reset();
  angryAttack();
  appear();
}

void VehicleBoss::fireShell() {
  // The shared bullet record is kept except for its angle, which comes from shotDegree().
  BulletRecord shell = Moves::bullet(*this);
  shell.degree = shotDegree();
  BulletFactory::createBullet(shell);
  playOnce("attack");
}

void VehicleBoss::launchRocket(Vec2 from, float degree, double speed, Handle<Node> goal) {
  BulletGun* rocket = BulletFactory::createBullet({.owner = *this,
                                                   .gunType = GunType::RocketGun,
                                                   .bulletRes = std::string(config.bulletRes),
                                                   .position = from,
                                                   .degree = degree,
                                                   .speed = speed,
                                                   .time = 3,
                                                   .damage = damage,
                                                   .accuracy = accuracy,
                                                   .size = Size(50, 30),
                                                   .track = true,
                                                   .goalNode = std::move(goal)});
  rocket->sprite().setScale(1);
}

}  // namespace dusk
