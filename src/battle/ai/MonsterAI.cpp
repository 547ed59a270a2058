/*
 * Runs a unit on two clocks that share m_aiState and the target. think chooses targets, plans
 * routes and keeps the distance; step carries the plan out, aims and fires. From peace, stepAim
 * enters attack once attackTest passes, and stepAttack falls back to peace when the target is
 * dead, lost or fails the test. Entering a state thinks at once, so one change can lead straight
 * to another.
 */
#include "battle/ai/MonsterAI.h"

#include "battle/unit/MonsterBase.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/MonsterFactory.h"

namespace dusk {
namespace {

constexpr double kBackOffHaste = 150;  // px/s
// How far apart the feet may be in height for a blow.
constexpr float kMeleeHeight = 64;

}  // namespace

// Sets both pointers together. For a target that is not a unit, such as a thing to fetch,
// m_targetUnit is null.
void MonsterAI::setTargetMonster(Node* target) {
  m_target = target;
  m_targetUnit = dynamic_cast<MonsterBase*>(target);
}

MonsterBase* MonsterAI::lockHatredMonster() const {
  MonsterBase* hated = nullptr;
  double most = 0;
  for (const auto& [id, hatred] : m_hatred) {
    MonsterBase* hero = MonsterFactory::getInstance().findHero(id);
    // Hatred must exceed the best so far, starting from 0: a hero with 0 is not picked, and of two
    // with 30 the first in the map stays.
    if (hero && hero->isTargetable() && hatred > most) {
      hated = hero;
      most = hatred;
    }
  }
  return hated;
}

// --- The think clock

void MonsterAI::think() {
  if (!m_unit.jumping && m_unit.alive) thinkInState();
}

void MonsterAI::thinkInState() {
  if (m_aiState == AiState::peace) {
    peaceThink();
  } else if (m_aiState == AiState::attack) {
    attackThink();
  } else if (m_aiState == AiState::lookFor) {
    lookForThink();
  }
}

void MonsterAI::changeAiState(AiState state) {
  // Without this test, a state that asks for itself while thinking would enter itself again
  // without end.
  if (state == m_aiState) return;
  enterState(state, true);
  m_unit.attr.resetCurSpeed();
}

// standsToAttack says whether the unit halts on entering attack. Any other state ends the fire and
// drops the navigator's intent.
void MonsterAI::enterState(AiState state, bool standsToAttack) {
  m_aiState = state;
  if (state != AiState::attack) {
    m_unit.setAttacking(false);
    m_navigator.setIntent(Intent::none);
  } else if (standsToAttack) {
    m_unit.setMoving(false);
  }
  // This may change the state again, so m_aiState need not equal the argument afterwards.
  thinkInState();
}

bool MonsterAI::pursue(Node* goal) {
  // A null goal clears the old target as well, and the false tells the caller that there is
  // nothing to go after.
  setTargetMonster(goal);
  if (goal) m_navigator.plan(*goal);
  return goal != nullptr;
}

void MonsterAI::peaceThink() {
  if (!pursue(m_unit.lockMonster())) m_unit.setMoving(false);
}

void MonsterAI::lookForThink() {
  m_unit.setAttacking(false);
  pursue(m_unit.getLookForThing());
}

void MonsterAI::attackThink() {
  reviewTarget();
  engage();
}

void MonsterAI::reviewTarget() {
  if (MonsterBase* hated = lockHatredMonster()) setTargetMonster(hated);
  // Comes after the choice by hatred, so that a hated hero in hiding is dropped too.
  if (targetUnit() && targetUnit()->isHiding()) setTargetMonster(nullptr);
}

void MonsterAI::engage() {
  const bool isInImpasse = m_aiState == AiState::attack && m_unit.frontObj;
  // Something in front blocks the way: a unit moving with 1 is forced to -1. The value stays until
  // keepSafeDisWithTarget finds the target out of the safe distance.
  if (isInImpasse) m_forceDir = -m_unit.movingDir;
  // The steps below read the target's position and need it non-null.
  if (!m_target) return;
  keepSafeDisWithTarget();
  if (!m_unit.attacking && isTargetMonsterInFront() && !wouldHealTarget()) m_unit.setAttacking(true);
}

void MonsterAI::keepSafeDisWithTarget() {
  // A target at exactly safeDis counts as outside, because isTargetWithin compares strictly.
  if (!isTargetWithin(m_unit.config.safeDis)) {
    m_unit.turnTo(sideOfTarget());
    m_unit.setMoving(false);
    m_forceDir = 0;
    m_unit.attr.resetCurSpeed();
    return;
  }
  if (m_forceDir != 0) {
    m_unit.turnTo(m_forceDir);
  } else {
    m_unit.setMovingDir(-sideOfTarget());
  }
  m_unit.setMoving(true);
  // Backing off is faster than maxSpeed; the reset above ends the haste once the distance is
  // regained.
  m_unit.attr.curSpeed = m_unit.attr.maxSpeed + kBackOffHaste;
}

// --- The update clock

void MonsterAI::step() {
  if (m_aiState == AiState::await) return;
  if (m_aiState == AiState::attack) return stepAttack();
  // Read before stepTravel, which may change the state to peace. A unit that has just fetched its
  // thing thus does not aim in the same step.
  const bool isFetching = m_aiState == AiState::lookFor;
  stepTravel();
  if (!isFetching) stepAim();
}

void MonsterAI::stepAttack() {
  // Must come first: it clears a dead target, and the code below would otherwise go on aiming at
  // it.
  if (!isTargetMonsterAlive()) {
    m_unit.setMoving(false);
    return changeAiState(AiState::peace);
  }
  if (isTargetMonsterLose()) return changeAiState(AiState::peace);

  if (isTargetMonsterInFront()) {
    // Set in both senses, so fire that has begun stops as soon as it would heal the target.
    m_unit.setAttacking(!wouldHealTarget());
    m_unit.setAttackDeg(m_unit.calAttackDegByGun());
    m_unit.setAttackMoveDeg();
    if (isTargetWithin(m_unit.config.safeDis)) backOff();
  } else {
    // The target is behind, so the unit turns round and moves instead of firing.
    m_unit.setDirection(-m_unit.dir);
    m_unit.setMoving(true);
  }
  if (!attackTest()) changeAiState(AiState::peace);
}

void MonsterAI::backOff() {
  // A forced direction is left as it is, or the unit would walk back into the obstacle.
  if (m_forceDir == 0) m_unit.setMovingDir(-sideOfTarget());
  m_unit.setMoving(true);
  // Without runAttack a unit cannot fire on the move, which cancels the attack set just before in
  // stepAttack.
  if (!m_unit.config.runAttack) m_unit.setAttacking(false);
}

void MonsterAI::stepTravel() {
  if (m_target && !m_unit.jFlag) m_unit.setMoving(true);
  if (!m_navigator.carryOut()) return;
  changeAiState(AiState::peace);
  // If the state was peace already, the change above did nothing, so the next route is planned
  // here.
  peaceThink();
}

void MonsterAI::stepAim() {
  if (!isTargetMonsterAlive()) return changeAiState(AiState::peace);
  if (m_aiState == AiState::follow) {
    // The target here is the player's hero: the partner walks with a level weapon until it is
    // near, then stops and waits.
    if (!isTargetWithin(m_unit.config.safeDis)) return m_unit.aimLevel();
    m_unit.setMoving(false);
    return changeAiState(AiState::await);
  }
  // Melee units and those with notJumpShoot neither aim nor start an attack in mid-jump.
  if (m_unit.jumping && (m_unit.config.attackType == AttackType::Melee || m_unit.notJumpShoot)) return;
  if (isTargetMonsterLose() || !isTargetMonsterInFront()) return m_unit.aimLevel();
  m_unit.setAttackDeg(m_unit.calAttackDegByGun());
  if (attackTest()) changeAiState(AiState::attack);
}

// --- Tests on the target

bool MonsterAI::isTargetMonsterAlive() {
  // A target that is not a unit has no life to lose and counts as alive.
  if (m_target && (!m_targetUnit || m_targetUnit->alive)) return true;
  setTargetMonster(nullptr);
  return false;
}

// Partners who fired on would heal the two-headed giant faster than anyone can hurt it.
bool MonsterAI::wouldHealTarget() const { return targetUnit() && targetUnit()->lossFrom(1) < 0; }

bool MonsterAI::isTargetMonsterLose() const { return m_unit.targetDis() > loseDistance(); }

float MonsterAI::loseDistance() const {
  // The margin during an attack keeps a target at the edge from being lost and found in turn: with
  // warnDis 300 and warnDisA 100 it is lost beyond 400 instead of 300.
  return m_unit.config.warnDis + (m_aiState == AiState::attack ? m_unit.config.warnDisA : 0);
}

bool MonsterAI::isTargetMonsterInFront() const {
  // The offset and the facing must have the same sign. A target at 100 seen from 300 with dir -1
  // gives 200, so it is in front; at the same x the result is 0 and it is in front for neither
  // facing.
  return m_target && (m_target->position().x - m_unit.position().x) * static_cast<float>(m_unit.dir) > 0;
}

// Needs a target. An equal x counts as the left side, -1.
int MonsterAI::sideOfTarget() const { return m_target->position().x > m_unit.position().x ? 1 : -1; }

bool MonsterAI::isTargetWithin(float distance) const { return m_unit.targetDis() < distance; }

bool MonsterAI::attackTest() const {
  if (!m_target) return false;
  const UnitConfig& row = m_unit.config;
  // Both ends belong to the band, so a target nearer than safeDis fails the test as one beyond
  // warnDis does.
  const auto inBand = [&row](float distance) { return row.safeDis <= distance && distance <= row.warnDis; };
  switch (row.attackType) {
    case AttackType::Melee:
      // Measures along x alone; the height is judged separately by the feet, and a target that is
      // not a unit cannot be struck.
      return m_targetUnit && inBand(std::abs(m_target->position().x - m_unit.position().x)) &&
             std::abs(m_targetUnit->getMinY() - m_unit.getMinY()) <= kMeleeHeight;
    case AttackType::LineOfFire: return longAttackTest(*m_target);
    case AttackType::RangeBand: return inBand(m_unit.targetDis());
    case AttackType::TurretArc: return isTargetInTurretArc() && longAttackTest(*m_target);
  }
  return false;
}

bool MonsterAI::isTargetInTurretArc() const {
  const float angle = m_unit.targetDeg() + m_unit.rotateDeg;
  const float up = m_unit.config.upRotate, down = m_unit.config.downRotate;
  // With upRotate 45 and downRotate 30, facing right, 20 degrees passes while 60 and -40 are
  // refused.
  if (m_unit.dir == 1) return !((up <= angle && angle <= 90) || angle < -down);
  // The same limits mirrored for facing left: 160 and -160 pass, while 120 and -140 are refused.
  return !((90 < angle && angle <= 180 - up) || (down - 180 < angle && angle < 0));
}

bool MonsterAI::longAttackTest(const Node& other) const {
  // Tests the straight line between the two positions, so static floor between them blocks the
  // shot.
  return BodyFactory::world().isLineClearOfStatic(m_unit.position(), other.position(), ConstBitTypeFloor);
}

}  // namespace dusk
