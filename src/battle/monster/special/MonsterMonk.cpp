/*
 * Switches the monk between shooting and a meditation of eight seconds, with a separate loss
 * counter for each posture. The standing counter decides when he sits down; the sitting one
 * decides in standUp() whether he has earned his reward.
 */
#include "battle/monster/special/MonsterMonk.h"

#include <cmath>

#include "battle/weapon/BulletFactory.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

constexpr Seconds kMeditationTime = 8;

}  // namespace

void MonsterMonk::strike() { BulletFactory::createBullet(Moves::bullet(*this)); }

Vec2 MonsterMonk::getGunHeadPos() const { return getBonePos("bone12"); }

void MonsterMonk::subHpExtra(double amount) {
  if (m_posture == State::Meditating) return m_sitCostHp.add(amount);
  m_costHp.add(amount);
  if (m_costHp.isDue()) meditation();
}

void MonsterMonk::meditation() {
  m_posture = State::Meditating;
  // Both counters start afresh, so earlier losses can't spoil this meditation.
  m_costHp.reset();
  m_sitCostHp.reset();
  stop = true;
  setMoving(false);
  // Also in mid-jump, so that the landing has no animation to change.
  setState(Monster_States::Stand);
  playOnce("sit", kBodyTrack);
  skeletonNode->addAnimation(kBodyTrack, "sit_idle", true);
  Moves::unlessDead(*this, kMeditationTime, [this] { standUp(); });
}

void MonsterMonk::standUp() {
  if (!m_sitCostHp.isDue()) {
    // Gains compound and are rounded down: 50 becomes 52, and 52 becomes 54 the next time.
    damage = std::floor(damage * 1.05);
    attr.addHpPer(5);
  }
  m_posture = State::Standing;
  stop = false;
  playOnce("stand", kBodyTrack);
  skeletonNode->addAnimation(kBodyTrack, animationOf(Monster_States::Stand), true);
}

}  // namespace dusk
