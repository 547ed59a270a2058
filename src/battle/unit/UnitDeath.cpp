// A unit's death, its corpse and its removal.

#include "battle/skill/MonsterBuff.h"
#include "battle/unit/BloodBar.h"
#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/weapon/AttackNode.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/PropFactory.h"
#include "battle/world/UIGame.h"
#include "core/audio/AudioUtil.h"
#include "core/global/Timers.h"
#include "core/loading/ResLoader.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

// Units leave the battle by three roads that meet in removeSelf_. A killed unit falls through dead
// and lies as a corpse for kCorpseTime, burst skips the corpse, and collideWithBoard costs a life
// without running the death steps. The first two share beginDeath, which marks the unit dead
// before it stops buffs, attacks and updates.
constexpr Seconds kLastMoment = 0.1;
// Floors have no friction, so without this a corpse would slide across the whole map.
constexpr float kCorpseDamping = 6;

void spillBlood(Vec2 place) {
  UIGame* view = GameTools::getInstance().getGameView();
  if (!view) return;
  auto& blood = view->particleLayer().add<ParticleSystem>(ResLoader::particleData(BattleParticle::Blood));
  blood.setPosition(place);
  blood.setRemoveOnFinish(true);
}

}  // namespace

void MonsterBase::beginDeath() {
  alive = false;
  buffManager->endAllBuff();
  m_attacks->stopAllActions();
  m_attacks->removeAllChildren();
  stopUpdate();
  if (bloodBar) bloodBar->setVisible(false);
  skeletonNode->clearTracks();
  if (config.human) {
    // Both angles are level for the side faced, so aimElevation gives 0 and the bones are unbent
    // before the death animation.
    attackDeg = dir == 1 ? 0 : 180;
    updateBonesRotation();
  }
  playOnce(animationOf(Monster_States::Dead), kBodyTrack);
}

void MonsterBase::dead(const AttackNode* hitter) {
  if (!alive) return;
  spillBlood(position());
  beginDeath();
  // A living unit may be held upright or weightless; the corpse must be free to topple and fall.
  body.setFixedRotation(false);
  body.setGravityScale(1);
  body.setLinearDamping(kCorpseDamping);
  // The hitter may be null, and then the corpse drops where it is.
  if (hitter) knockBack(*hitter);
  if (isMonsterSide()) leaveCorpse();
  performWithDelay(
      *this, [this] { removeSelf_(); }, kCorpseTime);
  deadExtra();
}

void MonsterBase::knockBack(const AttackNode& hitter) {
  // Without an angle of its own, the hit pushes away from its owner: an owner to the left gives 0,
  // which is rightwards.
  const Vec2 way = polar(1, hitter.degree.value_or(hitter.owner.x() < position().x ? 0 : 180));
  // The upward part runs from 0 for a shot straight down to 200 for one straight up; a level shot
  // gives 100.
  body.applyImpulse({static_cast<float>(300 + roll(200)) * way.x, 100 + 100 * way.y});
}

void MonsterBase::leaveCorpse() {
  GameTools& tools = GameTools::getInstance();
  tools.updateTaskMonsterDead();
  tools.updateZomDieNum();
  // From here the corpse touches floors alone, so it no longer blocks shots or units.
  body.setMaskOfAllFixtures(ConstBitTypeFloor);
  dropLoot();
  AudioUtil::playSoundByDis(SoundId::MonsterDeath, this);
}

void MonsterBase::dropLoot() const {
  if (GameTools::getInstance().gameType() != GameType::BaseDefence)
    PropFactory::getInstance().preCreateProp({position(), data->drop});
}

void MonsterBase::burst() {
  spillBlood(position());
  beginDeath();
  skeletonNode->clearTracks();
  removeSoon();
}

void MonsterBase::removeSoon() {
  performWithDelay(
      attacks(), [this] { removeSelf_(); }, kLastMoment);
}

void MonsterBase::removeSelf_() {
  // More than one removal timer can be pending for a unit, so a later one must find nothing to do.
  if (isGone()) return;
  if (isMonsterSide()) MonsterFactory::getInstance().removeMonster(mId);
  removeFromParent();
}

// Body and head both touch the gate, but a monster costs one life.
void MonsterBase::collideWithBoard(Node*) {
  // The flag is set by the first touch of a living unit, which stays alive until the short timer
  // removes it.
  if (!alive || std::exchange(m_reachedGate, true)) return;
  removeSoon();
  if (BattleControl* control = GameTools::getInstance().getGameControl()) control->subBlood();
}

}  // namespace dusk
