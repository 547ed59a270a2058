/*
 * Flies a picture leftwards on a physics body and lets its kind decide what a hit means. A coin
 * reports to the task and then steers itself to the hero on a timer, a missile leaves a blast and
 * a delayed defeat with its parent, and a decoy is just removed. The first hit is final, whatever
 * strikes afterwards.
 */
#include "battle/minigame/FlyingGoods.h"

#include <cmath>

#include "battle/hero/Hero.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/FloorObject.h"
#include "battle/world/GameTools.h"
#include "core/audio/AudioUtil.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "player/CalUtil.h"
#include "player/DataJsonHelper.h"

namespace dusk {
namespace {

constexpr float kRadius = 35;
constexpr int kFarWall = -1;

constexpr double kHomingSpeed = 1500;
constexpr Seconds kHomingStep = 0.01;
constexpr double kSharpestTurn = 15;

constexpr float kBlastScale = 10;
constexpr Seconds kBlastFrameTime = 0.05;
constexpr Seconds kDefeatDelay = 0.3;

}  // namespace

FlyingGoods::FlyingGoods(Kind what, ItemId picture, Vec2 start, double speed) : kind(what) {
  const bool isMissile = kind == Kind::Missile;
  Sprite& sprite =
      add<Sprite>(isMissile ? "rocket_bullet1.png" : DataJsonHelper::getGoodsIconPathByItemId(picture));
  if (isMissile) sprite.setScaleX(-1);
  bindBody(BodyFactory::createFlyPropBody(kRadius, start));
  // The speed comes in pixels per second and the body takes metres, hence the division.
  body.setVelocity({static_cast<float>(-speed / PTM_RATIO), 0});
}

void FlyingGoods::hurtBase(AttackNode&) {
  // Several bullets may strike in one step.
  if (std::exchange(m_shot, true)) return;
  if (kind == Kind::Coin) return collect();
  // The blast is added to the parent, so this must come before vanish() takes the node out of it.
  if (kind == Kind::Missile) explode();
  vanish();
}

void FlyingGoods::collideWithFloor(const FloorObject* floor) {
  // A coin that was shot is on its way to the hero and must not be lost at the wall.
  if (floor && floor->id == kFarWall && !m_shot) vanish();
}

void FlyingGoods::collect() {
  GameTools::getInstance().updateTaskBar();
  AudioUtil::playSoundById(SoundId::Pickup);
  m_degree = 180 * Director::getInstance().random().between(0, 1);
  body.setMaskOfAllFixtures(ConstBitTypeHero);
  StartNodeTimer(
      *this, [this] { flyToHero(); }, kHomingStep);
}

void FlyingGoods::flyToHero() {
  const Hero* hero = GameTools::getInstance().getHero();
  // It need not wait for a contact, which a hero's filter may not allow.
  if (!hero || glm::distance(position(), hero->position()) < 2 * kRadius) return vanish();
  double bearing = CalUtil::calTwoPosDeg(position(), hero->position());
  if (bearing <= 0) bearing += 360;
  // The growth is set once, as a hundredth of the difference, and its sign picks the shorter way
  // round. From a course of 0 to a bearing of 270 it becomes -2.7, so the coin turns backwards
  // through 360.
  if (m_rotaRapid == 0) {
    const double difference = bearing - m_degree;
    m_rotaRapid = (std::abs(difference) > 180 ? -difference : difference) / 100;
  }
  // A course within one turn of the bearing snaps onto it; otherwise the coin would swing past and
  // back.
  const bool withinOneTurn = std::abs(m_degree - bearing) <= std::abs(m_rotaSpeed);
  // The added 360 keeps the result from going negative: 1 with a turn of -5.4 gives 355.6.
  m_degree = withinOneTurn ? bearing : std::fmod(m_degree + m_rotaSpeed + 360, 360);
  body.setVelocity(polar(kHomingSpeed / PTM_RATIO, m_degree));
  if (std::abs(m_rotaSpeed) <= kSharpestTurn) m_rotaSpeed += m_rotaRapid;
}

void FlyingGoods::explode() {
  Node& view = *parent();
  view.addChild(createHugeBlast(), kZOrder).setPosition(position());
  const auto lose = [] {
    if (BattleControl* control = GameTools::getInstance().getGameControl()) control->gameOver();
  };
  // The delay runs on the parent because this node is removed right after the blast. For the same
  // reason the callback captures nothing and looks the game control up when it fires.
  performWithDelay(view, lose, kDefeatDelay);
}

void FlyingGoods::vanish() {
  BodyFactory::preRemoveBody(body);
  removeFromParent();
}

Owned<Sprite> createHugeBlast(std::function<void()> onDone) {
  Owned<Sprite> blast =
      AnimationUtil::createEffectAni(EffectConfig::MissileBomb, kBlastFrameTime, false, std::move(onDone));
  blast->setScale(kBlastScale);
  return blast;
}

}  // namespace dusk
