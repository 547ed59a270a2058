/*
 * Adds following and waiting to the monster's mind and splits partners from arena opponents by
 * isMonsterSide. A partner without a monster goes from peace to follow, waits once it is near the
 * hero, and returns to peace when a monster can be locked.
 */
#include "battle/ai/HeroAI.h"

#include "battle/hero/Hero.h"
#include "battle/unit/Dice.h"
#include "battle/world/GameTools.h"
#include "core/state/Data.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

// A target that is under fire is kept for this much beyond the distance at which it was noticed.
constexpr float kPursuit = 200;
constexpr int kDodgePercent = 15;

}  // namespace

void HeroAI::think() {
  if (Data::getInstance().Status != GameStatus::ResultSent) MonsterAI::think();
}

void HeroAI::thinkInState() {
  if (m_aiState == AiState::follow) {
    followThink();
  } else if (m_aiState == AiState::await) {
    awaitThink();
  } else {
    MonsterAI::thinkInState();
  }
}

void HeroAI::changeAiState(AiState state) {
  // A partner halts as it starts to attack, while an arena opponent keeps advancing. The current
  // speed is left alone, unlike in the base class.
  if (state != m_aiState) enterState(state, !m_unit.isMonsterSide());
}

void HeroAI::peaceThink() {
  if (pursue(m_unit.lockMonster())) return;
  if (m_unit.isMonsterSide()) {
    m_unit.setMoving(false);
  } else {
    changeAiState(AiState::follow);
  }
}

void HeroAI::attackThink() {
  reviewTarget();
  // For a partner this can run through peace into follow within the one call, since entering a
  // state thinks at once.
  if (!targetMonster()) changeAiState(AiState::peace);
  // The target of a following partner is the player's hero, who is not to be shot at.
  if (m_aiState == AiState::follow) return;
  engage();
  // standObj is set while something is underfoot, so the dodge starts from the ground.
  if (m_unit.isMonsterSide() && m_unit.standObj && rollPercent(kDodgePercent)) m_unit.jump();
}

void HeroAI::keepSafeDisWithTarget() {
  const int side = sideOfTarget();
  m_unit.setDirection(side);
  if (!isTargetWithin(m_unit.config.safeDis)) {
    // Out of the safe distance the opponent closes in; a partner gets the direction but is not set
    // moving.
    m_unit.setMovingDir(side);
    if (m_unit.isMonsterSide()) m_unit.setMoving(true);
    m_forceDir = 0;
    return;
  }
  if (m_forceDir == 0 && m_unit.isMonsterSide()) m_unit.jump();
  // A forced direction, set by engage at an obstacle, outranks backing away, so the unit leaves
  // the dead end even past its target.
  m_unit.setMovingDir(m_forceDir != 0 ? m_forceDir : -side);
  m_unit.setMoving(true);
}

void HeroAI::followThink() {
  m_unit.setAttacking(false);
  if (m_unit.lockMonster()) return changeAiState(AiState::peace);
  pursue(GameTools::getInstance().getHero());
}

void HeroAI::awaitThink() {
  m_unit.setAttacking(false);
  if (m_unit.lockMonster()) return changeAiState(AiState::peace);
  // Beyond the safe distance the partner sets off again; stepAim puts it back to waiting when it
  // is within.
  if (CalUtil::calTwoNodeDis(&m_unit, GameTools::getInstance().getHero()) > m_unit.config.safeDis)
    return changeAiState(AiState::follow);
  setTargetMonster(nullptr);
  m_unit.setMoving(false);
}

float HeroAI::loseDistance() const {
  // With a warnDis of 400 a target is lost beyond 400, but beyond 600 during an attack.
  return m_unit.config.warnDis + (m_aiState == AiState::attack ? kPursuit : 0);
}

}  // namespace dusk
