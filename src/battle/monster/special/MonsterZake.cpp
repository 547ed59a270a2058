/*
 * Makes death provisional. The corpse stays, sheds two small Zakes and keeps two counts: those not
 * shot and those eaten. Each shot or eaten one changes a count and calls settle(), which lets him
 * rise or ends him as soon as the counts agree. Loot and the death sound wait for that final end.
 */
#include "battle/monster/special/MonsterZake.h"

#include "battle/monster/special/MonsterZakeSmall.h"
#include "battle/world/MonsterFactory.h"
#include "core/audio/AudioUtil.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

constexpr int kSmallZake = 1801;
constexpr Vec2 kSplitImpulses[] = {{80, 40}, {-80, 40}};
constexpr Seconds kRiseTime = 1;

}  // namespace

Vec2 MonsterZake::getGunHeadPos() const { return getBonePos("bone12"); }

void MonsterZake::updateBonesRotation() {
  bendBones({{"youshangbi", -50, -50}, {"shenti", -20, -30}, {"tou", -15, -15}, {"zuoshangbi", -70, -70}});
}

void MonsterZake::dead(const AttackNode*) {
  alive = false;
  stop = true;
  setMoving(false);
  // The corpse still needs a floor to lie on, and it notices the small Zakes by their board
  // fixtures.
  body.setMaskOfAllFixtures(ConstBitTypeFloor + ConstBitTypeBoard);
  setAnimation("death", false);
  skeletonNode->addAnimation(kBodyTrack, "death_idle", true);
  Moves::afterWindUp(*this, 0.01, [this] { createSmallZake(); });
}

void MonsterZake::createSmallZake() {
  UnitDataRecord record = summonRecord(kSmallZake, 0.05);
  record.Speed = 150;
  for (const Vec2& impulse : kSplitImpulses) {
    // The factory must make a MonsterZakeSmall for this id; the cast to a reference throws on any
    // other kind.
    auto& small =
        dynamic_cast<MonsterZakeSmall&>(*MonsterFactory::getInstance().createMonster(record, position()));
    small.body.applyImpulse(impulse);
    small.setBigZake(*this);
  }
  m_curZakeNum = std::size(kSplitImpulses);
  m_eatZakeNum = 0;
}

void MonsterZake::collideWithBoard(Node* board) {
  if (!board && alive) return SpecialMonster::collideWithBoard(board);
  auto* small = dynamic_cast<MonsterZakeSmall*>(board);
  // beEaten() clears the small one's alive, so a repeated contact is not counted twice.
  if (!small || !small->alive || small->getLookForThing() != this) return;
  small->beEaten();
  ++m_eatZakeNum;
  settle();
}

void MonsterZake::loseSmallZake() {
  --m_curZakeNum;
  settle();
}

void MonsterZake::settle() {
  // Both shot: 2 falls to 1, then to 0, which equals 0 eaten, and he is gone. One shot and one
  // eaten: 1 equals 1, and he rises. Both eaten: 2 equals 2, and he rises as well.
  if (m_eatZakeNum == m_curZakeNum) m_eatZakeNum > 0 ? relive() : realDead();
}

void MonsterZake::relive() {
  attr.addHpPer(50);
  // He counts as alive at once, but stop and the corpse's narrow mask last until the rise is over.
  alive = true;
  // So that a landing does not cut the rise short.
  setState(Monster_States::Stand);
  playOnce("death_change3", kBodyTrack);
  skeletonNode->addAnimation(kBodyTrack, animationOf(Monster_States::Stand), true);
  Moves::unlessDead(*this, kRiseTime, [this] {
    stop = false;
    body.setMaskOfAllFixtures(maskBits);
  });
}

void MonsterZake::realDead() {
  burst();
  dropLoot();
  AudioUtil::playSoundById(SoundId::MonsterDeath);
}

}  // namespace dusk
