/*
 * Turns a thrown projectile into a board that bullets can break, and steers its thrower's AI to
 * match. Landing sends a living thrower into lookFor, and removal through removeSelf_() sends it
 * back to peace. The thrower is held by a handle and tested before each use, since it may be gone
 * first.
 */
#include "battle/monster/special/Blackboard.h"

#include "battle/ai/MonsterAI.h"
#include "battle/monster/special/MonsterTeacher.h"
#include "core/audio/AudioUtil.h"

namespace dusk {

Blackboard::Blackboard(MonsterTeacher& thrower)
    : Projectile(thrower, thrower.getTotalAttackDamage(),
                 {.image = kImage,
                  .body = {.shape = BoxShape{40, 40},
                           .pos = thrower.inFront(60, 100),
                           .friction = 100,
                           .restitution = 0.1f},
                  .impulse = 50,
                  .degree = thrower.targetDeg(),
                  .spin = -1,
                  .life = 0}),
      m_thrower(&thrower) {}

void Blackboard::blast(MonsterBase*) {
  // After a hit the monster bit is left out, so the board drops past units; collideWithFloor()
  // adds the bit once it lies still.
  becomeBoard(ConstBitTypeFloor + ConstBitTypeBullet);
  AudioUtil::playSoundByDis(SoundId::ThrowHit, this);
}

void Blackboard::collideWithFloor(const FloorObject* floor) {
  // Only the sideways speed is stopped.
  body.setVelocity({0, body.velocity().y});
  m_standObj = floor;
  becomeBoard(ConstBitTypeFloor + ConstBitTypeBullet + ConstBitTypeMonster);
  if (m_thrower && m_thrower->alive) m_thrower->ai->changeAiState(AiState::lookFor);
}

void Blackboard::becomeBoard(int maskBits) {
  hited = true;
  for (Fixture& fixture : body.fixtures()) fixture.setFilter(ConstBitTypeBoard, maskBits);
}

void Blackboard::hurtBase(AttackNode& bullet) {
  // Exactly zero breaks it: two bullets of 50 are enough for 100 hit points.
  m_hp -= bullet.getDamage();
  if (m_hp > 0) return;
  if (m_thrower) m_thrower->weaken();
  removeSelf_();
}

void Blackboard::removeSelf_() {
  vanish();
  if (m_thrower && m_thrower->alive) m_thrower->ai->changeAiState(AiState::peace);
}

}  // namespace dusk
