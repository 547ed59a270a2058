/*
 * Carries a projectile from its launch to its end. A derived constructor binds the body, through
 * `launch` or by itself, and contacts then arrive at the collide hooks, which use up pierces and
 * bounces or call the derived `blast`. That starts with `halt`, which spends the shot, and may go
 * on to `explode`, which trades the flying body for a blast area. `onFrame` removes the node once
 * the world has stepped with that area.
 */
#include "battle/weapon/BulletBase.h"

#include "battle/unit/MonsterBase.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/UIGame.h"
#include "core/global/Timers.h"
#include "core/loading/ResLoader.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr float kBlastRadius = 100;
constexpr Seconds kSparkTime = 0.1;
// Bodies are made and turned between two world steps.
constexpr Seconds kAfterStep = 0.001;

}  // namespace

BulletBase::BulletBase(const BulletRecord& record, float imageScale)
    : m_speed(record.speed),
      m_sprite(&add<Sprite>(record.bulletRes.empty() ? Bullet_Res(record.gunType) : record.bulletRes)),
      m_isHero(record.isHero),
      m_penetrativeMonster(record.penetrateTimes > 0),
      m_bounceTimes(record.bounceTimes),
      m_hitBounceTimes(record.hitBounceTimes),
      m_penetrateTimes(record.penetrateTimes) {
  owner = record.owner;
  damage = record.damage;
  accuracy = record.accuracy;
  twoCritChance = record.twoCritChance;
  start = record.position;
  // Only negative angles are brought round: -40 becomes 320, while 390 stays 390.
  degree = record.degree < 0 ? record.degree + 360 : record.degree;
  hitBuffs = record.hitBuffs;
  deadBuffs = record.deadBuffs;
  attackDead = record.attackDead;
  m_sprite->setScale(imageScale);
  if (record.time > 0)
    performWithDelay(
        *this, [this] { removeFromParent(); }, record.time);
}

Size BulletBase::bodySize(const BulletRecord& record, float share) const {
  // An image of 100 by 40 with a share of 0.5 gives a body of 50 by 20.
  const Size image = m_sprite->contentSize();
  return record.size.value_or(Size{image.width * share, image.height * share});
}

void BulletBase::launch(const BulletRecord& record, Size size) {
  // The side comes from the owner and not from `isHero`. A piercing shot is a sensor, which
  // reports contacts without being pushed off course.
  bindBody(BodyFactory::createBulletBody({.size = size,
                                          .pos = record.position,
                                          .angle = record.degree,
                                          .heroSide = !owner.isMonsterSide(),
                                          .penetrative = record.penetrative,
                                          .isSensor = m_penetrativeMonster}));
  flyAlongDegree();
}

void BulletBase::flyAlongDegree() { body.setVelocity(polar(m_speed.value_or(0) / PTM_RATIO, *degree)); }

void BulletBase::addTrail(BattleParticle kind) {
  UIGame* view = GameTools::getInstance().getGameView();
  if (!view) return;
  // The trail sits on the particle layer and not on the bullet, so its last particles can fade
  // after the bullet has gone. In return `onFrame` has to move it along.
  m_trail = &view->particleLayer().add<ParticleSystem>(ResLoader::particleData(kind));
  m_trail->setRemoveOnFinish(true);
  m_trail->setPosition(position());
}

void BulletBase::stopTrail() {
  if (m_trail) m_trail->stop();
  m_trail.reset();
}

void BulletBase::collideWithFloor(const FloorObject*) {
  // A piercing shot ends at a floor even with bounces left, because a sensor does not rebound. The
  // flag is set once, so this holds after the last pierce too.
  if (m_bounceTimes <= 0 || m_penetrativeMonster) return blast(nullptr);
  --m_bounceTimes;
  turnToCourse();
}

// Pierces are spent first, then bounces, and then the shot blasts. With two pierces and no
// bounces, the first two hits pass through and the third ends it.
void BulletBase::collideWithMonster(MonsterBase& unit) {
  if (hited) return;
  if (m_penetrateTimes > 0) {
    --m_penetrateTimes;
    showSpark();
  } else if (m_hitBounceTimes <= 0) {
    blast(&unit);
  } else if (unit.mId != m_lastHitMonsterId) {
    // Touching the same unit again right after bouncing off it costs nothing.
    --m_hitBounceTimes;
    m_lastHitMonsterId = unit.mId;
    turnToCourse();
    showSpark();
  }
}

// Waits until the step is over: a body may not be turned inside it, and the velocity after the
// rebound is settled only then.
void BulletBase::turnToCourse() {
  const auto turn = [this] {
    degree = static_cast<float>(CalUtil::calTwoPosDeg({0, 0}, body.velocity()));
    body.setAngle(*degree);
  };
  performWithDelay(*this, turn, kAfterStep);
}

void BulletBase::showSpark() const {
  UIGame* view = GameTools::getInstance().getGameView();
  if (!view) return;
  auto& spark = view->missileBatchNode().addChild(make<Sprite>("bullet-hit.png"), 1);
  spark.setScale(0.5f);
  // At the tip, where it struck.
  spark.setPosition(position() + polar(m_sprite->boundingBox().width / 2, *degree));
  spark.runAction(act::sequence(act::delay(kSparkTime), act::removeSelf()));
}

bool BulletBase::halt() {
  // Makes a blast happen once, however many contacts one step reports.
  if (hited || isBomb) return false;
  hited = true;
  // Effects and the blast area are placed by the node's position, so it takes the body's before
  // that body is dropped.
  if (body) setPosition(body.position());
  body.setVelocity({0, 0});
  stopTrail();
  // Clears the life timer too, so it cannot cut the blast short. `explode` must therefore schedule
  // its own step after this.
  stopAllActions();
  return true;
}

// The old body may go during the step, but the new one has to wait until the step is over. The
// hidden node stays to carry it.
void BulletBase::explode() {
  m_sprite->setVisible(false);
  body.reset();
  performWithDelay(
      *this, [this] { createBomb(); }, kAfterStep);
}

void BulletBase::createBomb() {
  holdBody(BodyFactory::createBody(BodyType::Dynamic, position(), true));
  body.addFixture(BodyFactory::createBombShape(kBlastRadius, m_isHero));
  isBomb = true;
  // `halt` had marked the shot as spent; without this the blast area would hurt nobody.
  hited = false;
  m_bombStep = BodyFactory::world().stepCount();
}

void BulletBase::onFrame(Seconds time) {
  AttackNode::onFrame(time);
  if (m_trail) m_trail->setPosition(position());
  // Compares step counts and not time, so a frame without a world step does not remove the area
  // before it has touched anyone.
  if (isBomb && BodyFactory::world().stepCount() != m_bombStep) removeFromParent();
}

void BulletBase::onCleanup() {
  // The trail is no child of the bullet, so it has to be stopped separately.
  stopTrail();
  AttackNode::onCleanup();
}

}  // namespace dusk
