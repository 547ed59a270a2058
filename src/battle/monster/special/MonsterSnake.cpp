/*
 * Charges and fires a beam that hurts heroes by geometry and not by physics contact. Two triggers
 * lead to angryAttack(): enough lost hit points, and a repeating timer while hit points are nearly
 * gone. The snake fixes its aim first and adds the Beam after the charge; the beam then ticks,
 * fades and removes itself.
 */
#include "battle/monster/special/MonsterSnake.h"

#include "battle/weapon/AttackNode.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace dusk {
namespace {

constexpr double kDesperatePercent = 10;
constexpr Seconds kChargeTime = 1.7;
constexpr Seconds kBeamTime = 0.2;
constexpr Seconds kFadeTime = 0.1;
constexpr double kBeamLength = 20000;
constexpr float kBeamWidth = 64;
constexpr float kBeamGrowth = 256;  // of its picture, in each tick
constexpr float kEyeHeight = 80;
// The upright line of a hero that the beam must cross.
constexpr float kHeroBottom = -60;
constexpr float kHeroTop = 100;

// It has no body: in every tick it hurts each hero on its line, whatever lies between.
class Beam : public AttackNode {
 public:
  Beam(MonsterBase& snake, float aim) : m_ray(polar(kBeamLength, aim)) {
    owner = snake;
    damage = 999999999;
    accuracy = snake.accuracy;
    degree = 0;
    setPosition(snake.inFront(0, kEyeHeight));
    setRotation(-aim);
    m_light.setAnchor({0, 0.5f});
    // The picture starts one unit wide and grows with each tick, while the hit test covers the
    // full length from the first.
    m_light.setRepeating({1, kBeamWidth});
    m_light.runAction(act::sequence(act::delay(kBeamTime), act::fadeOut(kFadeTime),
                                    act::call([this] { removeFromParent(); })));
    StartNodeTimer(
        *this, [this] { tick(); }, 0.01);
  }

 private:
  void tick() {
    m_light.setRepeating({m_light.contentSize().width + kBeamGrowth, kBeamWidth});
    for (MonsterBase* hero : MonsterFactory::getInstance().getHeros()) {
      // The beam goes on hurting while it fades, in every tick, until a hero is no longer alive.
      if (hero->alive && crosses(hero->position() - position())) hero->hurtBase(*this);
    }
  }

  bool crosses(Vec2 hero) const {
    // An exactly upright beam would divide by zero below, so it hits nobody.
    if (m_ray.x == 0) return false;
    const float along = hero.x / m_ray.x;
    // The beam's height over the hero's position, at the hero's x. For a level beam and a hero at
    // (300, -80) from its start, along is 0.015 and height is 80, which lies within -60 to 100: a
    // hit. A hero behind the snake gets a negative along.
    const float height = along * m_ray.y - hero.y;
    return along >= 0 && along <= 1 && height >= kHeroBottom && height <= kHeroTop;
  }

  Vec2 m_ray;
  Sprite& m_light = add<Sprite>("battle/bullet/she_light.png");
};

}  // namespace

void MonsterSnake::initBits() {
  categoryBits = ConstBitTypeMonster;
  maskBits = ConstBitTypeFloor + ConstBitTypeBullet;
}

void MonsterSnake::update() {
  SpecialMonster::update();
  // The clock below runs only at 10 percent or less; above that it keeps its value.
  if (attr.getHpPercent() > kDesperatePercent) return;
  m_angryAttackTime -= config.updateTime;
  if (m_angryAttackTime > 0) return;
  m_angryAttackTime = kDesperateInterval;
  angryAttack();
}

void MonsterSnake::subHpExtra(double amount) {
  m_costHp.add(amount);
  // In a jump the attack stays due until a later loss on the ground.
  if (m_costHp.isDue() && !jumping) angryAttack();
}

void MonsterSnake::angryAttack() {
  // Both triggers pass here, so a beam fired by the timer also restarts the loss count.
  m_costHp.reset();
  ++m_beamsAimed;
  if (target()) setDirection(target()->position().x > position().x ? 1 : -1);
  Moves::halt(*this, 1.5, 1.5);
  // The halt of 1.5 seconds is shorter than the charge of 1.7, so this flag holds the snake until
  // the beam has faded, 2 seconds from now.
  stop = true;
  playOnce("attack2");
  appear();
  // The aim is captured before the charge, which gives the target 1.7 seconds to leave the line.
  Moves::unlessDead(*this, kChargeTime, [this, aim = targetDeg()] {
    Map& map = GameTools::getInstance().map();
    map.map().addChild(make<Beam>(*this, aim), map.getHeroZOrder() - 2);
    Moves::unlessDead(*this, kBeamTime + kFadeTime, [this] { stop = false; });
  });
}

}  // namespace dusk
