/*
 * Canes a near target and throws a blackboard at a far one, with no second throw while his own
 * board is being thrown or is still out. Touching a board removes it and, after the time of the
 * gesture, raises his hit points and damage; weaken() takes one such step of damage back.
 */
#include "battle/monster/special/MonsterTeacher.h"

#include "battle/ai/MonsterAI.h"
#include "battle/monster/special/Blackboard.h"
#include "battle/weapon/HitBox.h"
#include "core/audio/AudioUtil.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace dusk {
namespace {

constexpr float kCaneReach = 200;
constexpr Seconds kWindUp = 0.4;
constexpr Seconds kPickUpTime = 0.6;
constexpr HitBoxSpec kCane{
    .w = 130, .h = 100, .forward = 100, .up = 30, .delay = kWindUp, .life = 0.4, .oneHit = true};

}  // namespace

void MonsterTeacher::initBits() {
  SpecialMonster::initBits();
  // Added to the bits that the base has set; without it his body would pass through boards and
  // never pick one up.
  maskBits |= ConstBitTypeBoard;
}

void MonsterTeacher::strike() {
  if (targetDis() <= kCaneReach) {
    Moves::halt(*this, getTotalShootDelay(), getTotalShootDelay(config.aSpeed2));
    HitBox::open(*this, kCane);
    playOnce("attack4");
  } else if (!m_throwing && !m_blackBoard) {
    Moves::halt(*this, getTotalShootDelay());
    // Covers the wind-up, when m_blackBoard is still empty; without it a second strike in that gap
    // would throw another board.
    m_throwing = true;
    Moves::afterWindUp(*this, kWindUp, [this] { throwBoard(); });
    playOnce("attack1");
  }
}

void MonsterTeacher::throwBoard() {
  m_throwing = false;
  // The board is a child of his parent, so it does not move along with him. He keeps only a
  // handle.
  m_blackBoard = &parent()->addChild(make<Blackboard>(*this), kProjectileZOrder);
  AudioUtil::playSoundByDis(SoundId::Throw, this);
}

void MonsterTeacher::collideWithBoard(Node* board) {
  auto* blackboard = dynamic_cast<Blackboard*>(board);
  if (!blackboard || !alive) return;
  // Its picture stays until his hand has reached it.
  Sprite& lying = parent()->addChild(make<Sprite>(Blackboard::kImage), kProjectileZOrder);
  lying.setPosition(blackboard->position());
  lying.setRotation(blackboard->rotation());
  lying.runAction(act::sequence(act::delay(kPickUpTime), act::removeSelf()));

  // The real board goes at once, so it cannot be picked up twice, and only after its place and
  // rotation have been copied to the picture.
  blackboard->removeSelf_();
  m_blackBoard.reset();
  playOnce("attack3");
  Moves::halt(*this, 1);
  Moves::unlessDead(*this, kPickUpTime, [this] { strengthen(); });
}

void MonsterTeacher::strengthen() {
  attr.addHpPer(1);
  damage += baseDamage();
  ai->changeAiState(AiState::peace);
}

// The floor is one base: with a base of 10, a damage of 30 falls to 20, while 10 stays at 10.
void MonsterTeacher::weaken() { damage = std::max(damage - baseDamage(), baseDamage()); }

}  // namespace dusk
