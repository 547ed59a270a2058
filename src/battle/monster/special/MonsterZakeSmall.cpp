/*
 * Brings a piece of the big Zake back to the corpse. It is thrown out first, then gets the fixture
 * by which it can be noticed, and from then on looks for nothing but the corpse. Being shot is
 * reported to the big Zake, while being eaten is started and counted by the big Zake himself.
 */
#include "battle/monster/special/MonsterZakeSmall.h"

#include "battle/ai/MonsterAI.h"
#include "battle/monster/special/MonsterZake.h"
#include "battle/unit/BattleCal.h"
#include "battle/weapon/AttackNode.h"

namespace dusk {
namespace {

// Until then it flies from the corpse, and can neither walk nor be eaten.
constexpr Seconds kFlightTime = 0.5;
// A bodyW of 60 gives a board 80 wide.
constexpr float kBoardShare = 2 / 1.5f;  // of its body's size

}  // namespace

MonsterZakeSmall::MonsterZakeSmall(UnitDataRef record)
    : SpecialMonster(std::move(record), WhenBusy::Attacks) {
  noHead = true;
  stopTime = kFlightTime;
  // The record is copied from the big Zake's, skills included, so they have to be dropped here.
  data->Skills.clear();
  data->BeSkills.clear();
}

void MonsterZakeSmall::extraInit() {
  using enum Monster_States;
  animations = {{Stand, "walk"}, {Run, "walk"},     {Dead, "death"},
                {Jump, "jump"},  {RunJump, "jump"}, {Hurt, "walk"}};
  setState(Stand);
  createBloodPro();
  // It starts at the corpse's own position, so with a board from the beginning it would be eaten
  // at once.
  Moves::unlessDead(*this, kFlightTime, [this] { createBoard(); });
}

void MonsterZakeSmall::createBoard() {
  body.addFixture({.shape = BoxShape{config.bodyW * kBoardShare, config.bodyH * kBoardShare},
                   .density = 0,
                   .isSensor = true,
                   .categoryBits = ConstBitTypeBoard,
                   .maskBits = ConstBitTypeMonster});
}

void MonsterZakeSmall::setBigZake(MonsterZake& zake) { m_bigZake = &zake; }

Node* MonsterZakeSmall::getLookForThing() { return m_bigZake.get(); }

void MonsterZakeSmall::think() {
  // Set anew before each thought, so that no other state the AI may have reached lasts.
  ai->changeAiState(AiState::lookFor);
  ai->think();
}

void MonsterZakeSmall::hurtBase(AttackNode& hitter, bool isHead) {
  if (!alive || !hitter.owner) return;
  const auto [amount, isCrit] = BattleCal::calDamage(hitter, *this, isHead);
  if (attr.subHp(amount, isCrit ? Num_Type::crit : Num_Type::normal) <= 0) dead(&hitter);
}

void MonsterZakeSmall::dead(const AttackNode*) {
  burst();
  if (m_bigZake) m_bigZake->loseSmallZake();
}

// Does not call loseSmallZake(): that would lower the count of those not shot, although this one
// arrived.
void MonsterZakeSmall::beEaten() {
  alive = false;
  removeSoon();
}

}  // namespace dusk
