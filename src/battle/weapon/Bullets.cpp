/*
 * Gives each kind of projectile its body, its flight and its end. The constructors bind the body
 * first, because steering, forces and impulses act on it. Each `blast` opens with `halt`, so a
 * second contact in the same step does nothing. A gun shot then leaves a hit image and is removed,
 * while a rocket or a missile shows its effect and explodes into a blast area.
 */
#include "battle/weapon/Bullets.h"

#include "battle/skill/EffectFactory.h"
#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "core/audio/AudioUtil.h"
#include "core/config/EffectConfig.h"
#include "core/global/Timers.h"
#include "core/loading/ResLoader.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr float kBulletScale = 0.5f;
constexpr float kRocketScale = 0.8f;
constexpr Seconds kHomingTick = 0.01;
constexpr Seconds kHitFade = 0.01;
// A push for one step, just ahead of the centre, which lowers a rocket's path and its nose.
constexpr Vec2 kRocketDroop{0, -0.00045f};
constexpr Vec2 kRocketDroopOffset{0.01f, 0};

// What a plain blast leaves in the shot's place: its hit image, which fades out. The shot itself goes at
// once, body and all, so that it takes part in no further world step.
void leaveHit(const BulletBase& shot) {
  // Reads the shot's parent, place and scale, so it has to run before the shot is removed.
  Node* layer = shot.parent();
  if (!layer) return;
  auto& hit = layer->addChild(make<Sprite>("bullet-hit.png"), shot.zOrder());
  hit.setPosition(shot.position());
  hit.setRotation(shot.rotation());
  hit.setScale(shot.sprite().scaleX());
  hit.runAction(act::sequence(act::fadeOut(kHitFade), act::removeSelf()));
}

}  // namespace

BulletGun::BulletGun(const BulletRecord& record)
    : BulletBase(record, kBulletScale), m_track(record.track), m_goal(record.goalNode) {
  launch(record, bodySize(record, kBulletScale));
  // A straight shot needs nothing more: it keeps the velocity that `launch` gave it.
  if (!m_track) return;
  addTrail(BattleParticle::BulletTail);
  schedule(
      *this, [this] { home(); }, kHomingTick);
}

MonsterBase* BulletGun::lockMonster() const {
  auto enemies = MonsterFactory::getInstance().getSide(!owner.isMonsterSide());
  // The dead are dropped first, or the nearest unit could be one that `home` would reject on the
  // next tick.
  std::erase_if(enemies, [](const MonsterBase* unit) { return !unit->alive; });
  return nearestUnit(enemies, position());
}

void BulletGun::home() {
  // The goal may be a plain mark, for which the cast gives null. A mark is therefore followed for
  // as long as it exists, while a unit is given up when it dies.
  const auto* hunted = dynamic_cast<const MonsterBase*>(m_goal.get());
  if (!m_goal || (hunted && !hunted->alive)) {
    m_goal = lockMonster();
    // The steering starts afresh for a new target.
    m_homing.restart();
    // With nobody to hunt, the shot flies straight on and looks again at the next tick.
    if (!m_goal) return;
  }
  degree = m_homing.steer(*degree, static_cast<float>(CalUtil::calTwoNodeDeg(this, m_goal.get())));
  // Image and velocity are set apart: the angle turns the body, and `flyAlongDegree` sends it
  // along the same heading.
  body.setAngle(*degree);
  flyAlongDegree();
}

void BulletGun::blast(MonsterBase*) {
  if (!halt()) return;
  leaveHit(*this);
  // Only homing shots explode visibly. The effect and the sound use this node's place, so they
  // come before its removal.
  if (Map* map = GameTools::getInstance().getGameMap(); map && m_track) {
    EffectFactory::createOneShot(EffectConfig::MissileBomb, map->map(), 0.05).setPosition(position());
    AudioUtil::playSoundByDis(SoundId::Blast, this);
  }
  removeFromParent();
}

BulletRocket::BulletRocket(const BulletRecord& record) : BulletBase(record, kRocketScale) {
  launch(record, bodySize(record, kRocketScale));
  // Rotation has to be free, or the off-centre push below could not lower the nose.
  body.setFixedRotation(false);
  body.applyForce(kRocketDroop, kRocketDroopOffset);
  if (!record.noParticle) addTrail(BattleParticle::RocketTail);
}

void BulletRocket::blast(MonsterBase*) {
  if (!halt()) return;
  EffectFactory::createRocketBomb(*this);
  AudioUtil::playSoundByDis(SoundId::RocketBlast, this);
  // Comes last, as it hides the image and drops the body; the node itself stays for the blast
  // area.
  explode();
}

BulletMissile::BulletMissile(const BulletRecord& record) : BulletBase(record, 1) {
  isMissile = true;
  // The side is the record's, since a missile may have no owner to ask. The image is drawn at full
  // scale but the body takes 0.8 of it: 100 by 50 gives 80 by 40.
  bindBody(BodyFactory::createMissileBody(bodySize(record, kRocketScale), record.position, record.degree,
                                          record.isHero));
  if (m_speed) {
    flyAlongDegree();
  } else {
    // A thrown missile gets a random push of 30 plus a roll of up to 30, so missiles thrown
    // together spread out.
    body.applyImpulse(polar(30 + roll(30), record.degree));
  }
  addTrail(BattleParticle::MissileTail);
}

void BulletMissile::blast(MonsterBase*) {
  if (!halt()) return;
  EffectFactory::createMissileBomb(*this);
  AudioUtil::playSoundById(SoundId::MissileBomb);
  explode();
}

}  // namespace dusk
