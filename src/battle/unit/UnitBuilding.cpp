// A unit's construction, clocks and animations.

#include "battle/ai/HeroAI.h"
#include "battle/skill/MonsterBuff.h"
#include "battle/skill/MonsterSkill.h"
#include "battle/unit/BloodBar.h"
#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/figures/SpineCache.h"
#include "core/global/Timers.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

constexpr int kBuffZOrder = 1000;
constexpr float kHeadDensity = 1e-7f;
constexpr float kHeadOverlap = 10;
constexpr float kBarClearance = 120;
constexpr Seconds kDullUpdateTime = 0.5;
constexpr int kFallbackSkeleton = 2;
constexpr int kLeftPartner = 2;

}  // namespace

// The record is moved into data first, and data is declared ahead of attr and equipManager, whose
// constructors read it through the unit. The body therefore uses data and not record.
MonsterBase::MonsterBase(UnitDataRef record, const UnitConfig* row)
    : data(std::move(record)), config(row ? *row : UnitConfig{}), attr(*this), equipManager(*this) {
  identity = data->identity;
  if (isMonsterSide()) monsterType = data->Type;
  animations = Monster_Animations(GunType::RifleGun);
  setCascadeOpacity(true);
}

// Runs after construction because initSelf and extraInit are virtual and would not reach the
// derived class from the constructor. The managers come first, so that initSelf can already ask
// for buffs and skills.
void MonsterBase::initAttr() {
  ai = hero ? &add<HeroAI>(*this) : &add<MonsterAI>(*this);
  buffManager = &addChild(make<MonsterBuff>(*this), kBuffZOrder);
  skillManager = &add<MonsterSkill>(*this);
  m_attacks = &add();
  m_reloadClock = &add();
  initSelf();
  extraInit();
}

double MonsterBase::buff(Buff_Type kind) const { return buffManager->getBuffEffectByType(kind); }

void MonsterBase::createPhysicsBody(std::optional<Vec2> place) {
  Vec2 start = GameTools::getInstance().map().getBirthPos();
  // Partners start 80 to 100 px beside the birth point, to the left for Id 2 and to the right
  // otherwise; a given place overrides this.
  if (identity == Monster_Identity::Friend)
    start.x += static_cast<float>(rollBetween(80, 100) * (data->Id == kLeftPartner ? -1 : 1));
  setPosition(place.value_or(start));
  holdBody(BodyFactory::createBody(BodyType::Dynamic, position(), noGravity));
}

void MonsterBase::createPhysicsShape() {
  bodyFixture = body.addFixture({.shape = BoxShape{config.bodyW, config.bodyH},
                                 .friction = kBodyFriction,
                                 .categoryBits = categoryBits,
                                 .maskBits = maskBits});
}

void MonsterBase::addHeadShap() {
  if (headFixture) return;
  // With bodyH 110 and headH 50 the centre is 80 and the box 60 high, from 50 to 110. It thus
  // reaches 5 into the body, whose top is at 55, and leaves no gap between the two.
  const Vec2 centre{0, (config.bodyH + config.headH) / 2};
  // The exit counts the body alone.
  headFixture = body.addFixture({.shape = BoxShape{config.headW, config.headH + kHeadOverlap, centre},
                                 .density = kHeadDensity,
                                 .categoryBits = categoryBits,
                                 .maskBits = maskBits & ~ConstBitTypeDoor,
                                 .neverRests = true});
  if (isPlayer() && !headSensor) addHeadSensor();
}

void MonsterBase::addHeadSensor() {
  headSensor =
      body.addFixture({.shape = BoxShape{config.headW, config.headH, {0, (config.bodyH + config.headH) / 2}},
                       .density = kHeadDensity,
                       .isSensor = true,
                       .categoryBits = categoryBits,
                       .maskBits = ConstBitTypeFloor});
}

void MonsterBase::createSkeletonWithData(SkeletonDataRef skeleton) {
  if (!skeleton) skeleton = SpineCache::getInstance().getMonsterSpineDataById(kFallbackSkeleton);
  if (skeletonNode) skeletonNode->removeFromParent();
  skeletonNode = &add<SkeletonNode>(std::move(skeleton));
  skeletonNode->setPosition(0, -config.bodyH / 2);
  skeletonNode->setScale(static_cast<float>(dir) * figureScale, figureScale);
  // setAnimation ignores a repeated name, so the new skeleton would stay still if the old name
  // were kept.
  animation.clear();
  setAnimationMix();
}

void MonsterBase::createBloodPro() {
  bloodBar = &addChild(make<BloodBar>(), 1);
  bloodBar->setPosition(0, (config.bodyH + config.headH + kBarClearance) / 2);
}

void MonsterBase::schedulerUpdate() {
  // These monsters get neither update nor think, only a slow tick of their own.
  if (isMonsterSide() && GameTools::getInstance().gameType() == GameType::BaseDefence) {
    StartNodeTimer(
        *this, [this] { dullUpdate(); }, kDullUpdateTime);
    return;
  }
  startClocks();
}

void MonsterBase::startClocks() {
  const auto tick = [this] {
    if (stop) return;
    update();
    // Asked again here because update may have ended the unit's life.
    if (alive) aiUpdate();
  };
  const auto ponder = [this] {
    if (!stop) think();
  };
  StartNodeTimer(*this, tick, config.updateTime);
  // This timer runs on the AI node, which is why stopUpdate has to stop both nodes.
  if (aiModel) StartNodeTimer(*ai, ponder, config.thinkTime);
}

void MonsterBase::stopUpdate() {
  stopAllActions();
  if (aiModel) ai->stopAllActions();
}

// In the base defence monsters only march on the gate.
void MonsterBase::dullUpdate() {
  if (stopTime > 0) {
    countDownStopTime(config.updateTime);
  } else {
    walkTo(-1);
  }
}

void MonsterBase::countDownStopTime(double elapsed) {
  if (stopTime > 0) stopTime -= elapsed;
}

void MonsterBase::think() {
  if (ai->aiState() == AiState::peace && config.flashTime > 0) {
    // Adds up thinking time spent at peace: with flashTime 6 and thinkTime 1.5 the unit blinks at
    // every fourth such think. Leaving peace keeps the sum.
    m_preFlashTime += config.thinkTime;
    if (m_preFlashTime >= config.flashTime) {
      flash();
      m_preFlashTime = 0;
    }
  }
  // A value of 5 passes on rolls 1 to 5 of 10, so on average at half of the thinks in the attack
  // state.
  if (ai->aiState() == AiState::attack && config.attackJumpP > 0 && roll(10) <= config.attackJumpP) {
    setMovingDir(rollDirection());
    setMoving(true);
  }
  ai->think();
}

void MonsterBase::aiUpdate() {
  if (aiModel) ai->step();
}

void MonsterBase::setState(Monster_States newState) {
  state = newState;
  // The state is recorded even now, but a new animation would replace the one of the death.
  if (!alive || (isPlayer() && attr.getHp() <= 0)) return;
  const std::string_view name = animationOf(newState);
  if (!name.empty()) setAnimation(name, name != animationOf(Monster_States::Jump));
}

void MonsterBase::setAnimation(std::string_view name, bool loop, int track) {
  // One name is remembered for all tracks, so the same name on another track is skipped too.
  if (animation == name) return;
  animation = name;
  skeletonNode->setAnimation(track, name, loop);
}

// Leaves the remembered name alone, so the same animation can be played again and again.
void MonsterBase::playOnce(std::string_view name, int track) {
  skeletonNode->setAnimation(track, name, false);
}

std::string_view MonsterBase::animationOf(Monster_States which) const {
  const auto found = animations.find(which);
  return found == animations.end() ? std::string_view() : found->second;
}

}  // namespace dusk
