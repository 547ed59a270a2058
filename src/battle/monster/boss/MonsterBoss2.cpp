/*
 * Chooses between a close slam and a distant shell by the distance to the target, and adds a timed
 * rocket salvo as the angry attack. Each choice halts the boss first.
 */
#include "battle/monster/boss/MonsterBoss2.h"

#include "battle/weapon/HitBox.h"

namespace dusk {
namespace {

constexpr float kSlamReach = 300;
constexpr HitBoxSpec kSlam{.w = 100, .h = 200, .forward = 240, .delay = 0.3, .life = 0.2, .oneHit = true};
constexpr Seconds kRocketTimes[] = {0.6, 0.85, 1.1};
constexpr double kRocketSpeed = 1500;

}  // namespace

MonsterBoss2::MonsterBoss2(UnitDataRef record) : VehicleBoss(std::move(record)) { noHead = true; }

void MonsterBoss2::attack() {
  // A target at exactly 300 is still slammed.
  if (targetDis() <= kSlamReach) {
    Moves::halt(*this, 1, 1);
    HitBox::open(*this, kSlam);
    playOnce("attack4");
  } else {
    Moves::halt(*this, getTotalShootDelay());
    fireShell();
  }
  appear();
}

void MonsterBoss2::angryAttack() {
  Moves::halt(*this, 2, 2);
  playOnce("attack5", kHurtTrack);
  // The two angles mirror each other about the vertical. The side is fixed when the salvo begins,
  // whereas each rocket reads its bone at its own launch.
  const float degree = dir == 1 ? 30 : 150;
  for (const Seconds time : kRocketTimes) {
    // The last rocket leaves at 1.1 seconds, within the halt of 2; those still waiting are dropped
    // if the boss dies.
    Moves::unlessDead(*this, time,
                      [this, degree] { launchRocket(getBonePos("bone16"), degree, kRocketSpeed); });
  }
}

Vec2 MonsterBoss2::getGunHeadPos() const { return getBonePos("bone20"); }

void MonsterBoss2::updateBonesRotation() { bendBones({{"wuqi2", -80, -80}}); }

}  // namespace dusk
