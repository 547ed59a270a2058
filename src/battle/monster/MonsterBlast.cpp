/*
 * Carries an attack fixture as its fuse, whose blast callback ends the monster's own life. The
 * corpse stays for kCorpseTime and is then removed.
 */
#include "battle/monster/MonsterBlast.h"

#include "battle/weapon/AttackNode.h"
#include "battle/world/BodyFactory.h"
#include "core/global/Timers.h"

namespace dusk {
namespace {

// The fuse is a little smaller than the body.
constexpr float kFuseShare = 2 / 2.1f;

}  // namespace

MonsterBlast::MonsterBlast(UnitDataRef record) : MonsterKind(std::move(record), 1) {
  noHead = true;
  animations[Monster_States::Run] = "run";
  animations[Monster_States::Dead] = "attack";
}

void MonsterBlast::initSelf() {
  MonsterKind::initSelf();
  createBomb();
  keepWalking(0.02, true);
}

void MonsterBlast::createBomb() {
  auto& bomb = attacks().add<ScriptedAttack>();
  bomb.arm(*this);
  bomb.onBlast = [this](MonsterBase*) { blast(); };
  // A body 105 wide gets a fuse 100 wide, centred on it.
  BodyFactory::createAttackFixture(body, config.bodyW * kFuseShare, config.bodyH * kFuseShare, {0, 0})
      .setUserData(&bomb);
}

void MonsterBlast::update() {
  landIfLevel();
  countDownStopTime(config.updateTime);
}

void MonsterBlast::blast() {
  // The fuse may report more than one touch, and a death must not begin twice.
  if (!alive) return;
  beginDeath();
  resetXYSpeed();
  // The corpse still rests on the floor, but nothing else can touch it.
  body.setMaskOfAllFixtures(ConstBitTypeFloor);
  performWithDelay(
      *this, [this] { removeSelf_(); }, kCorpseTime);
}

}  // namespace dusk
