/*
 * Runs the giant's blows beside a cycle of three phases that feeds on lost hit points. Fighting
 * counts losses, WindingUp ignores them, and Absorbing turns them into healing through lossFrom();
 * delayed calls move it from one phase to the next.
 */
#include "battle/monster/special/MonsterDicephaly.h"

#include "battle/weapon/AttackFactory.h"
#include "battle/weapon/HitBox.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

struct Blow {
  std::string_view attackName;
  Seconds attackDelay;
};
constexpr Blow kBlows[] = {{"attack", 0.7}, {"attack2", 0.4}, {"attack3", 0.5}};
constexpr Seconds kWindUp = 2.5;
constexpr Seconds kAbsorbTime = 3;
constexpr double kAbsorbFactor = 5;

}  // namespace

void MonsterDicephaly::strike() {
  const Blow& blow = kBlows[m_attackId];
  // The modulo brings the index from 2 back to 0, so it stays inside kBlows.
  m_attackId = (m_attackId + 1) % std::size(kBlows);
  AttackFactory::holdStill(*this, 0.9);
  HitBox::open(*this, {.w = 140, .h = 100, .forward = 130, .delay = blow.attackDelay, .life = 0.3});
  playOnce(blow.attackName);
}

double MonsterDicephaly::lossFrom(double amount) const {
  // A negative loss is a gain: a hit of 10 comes out as -50.
  return m_phase == State::Absorbing ? -kAbsorbFactor * amount : amount;
}

void MonsterDicephaly::subHpExtra(double amount) {
  // Hits taken while winding up or absorbing don't bring the next phase nearer.
  if (m_phase != State::Fighting) return;
  m_costHp.add(amount);
  if (m_costHp.isDue()) preBigAttack();
}

void MonsterDicephaly::preBigAttack() {
  m_phase = State::WindingUp;
  playOnce("attack4", kHurtTrack);
  // Queued behind "attack4", it loops until bigAttack() ends the phase with "hide".
  skeletonNode->addAnimation(kHurtTrack, "show", true);
  stopTime = kWindUp;
  Moves::unlessDead(*this, kWindUp, [this] { bigAttack(); });
}

void MonsterDicephaly::bigAttack() {
  m_phase = State::Absorbing;
  m_costHp.reset();
  Moves::unlessDead(*this, kAbsorbTime, [this] {
    m_phase = State::Fighting;
    playOnce("hide", kHurtTrack);
  });
}

}  // namespace dusk
