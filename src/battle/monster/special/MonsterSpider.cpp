/*
 * Chooses each strike by the distance to the target: a bite or a stab close up, otherwise a sweep,
 * or a web once three sweeps are spent. The web is a projectile that carries its own callbacks; it
 * bursts on a floor or a hero and holds the hero it struck. Apart from that, lost hit points are
 * added up as they are reported, and a big spider answers each full portion with a brood, made a
 * moment later from a weakened copy of its own record.
 */
#include "battle/monster/special/MonsterSpider.h"

#include <cmath>

#include "battle/weapon/AttackFactory.h"
#include "battle/weapon/HitBox.h"
#include "battle/weapon/Projectile.h"
#include "battle/world/MonsterFactory.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

constexpr int kSmallSpider = 1401;
constexpr int kBrood = 3;
constexpr int kSweepsBetweenWebs = 3;
constexpr float kBiteReach = 120;
constexpr float kStabReach = 200;
constexpr Seconds kWindUp = 0.4;
constexpr HitBoxSpec kBite{.w = 100, .h = 100, .forward = 80, .delay = kWindUp, .life = 0.2};
constexpr HitBoxSpec kStab{.w = 180, .h = 100, .forward = 150, .delay = kWindUp, .life = 0.2};
constexpr HitBoxSpec kSweep{
    .w = 350, .h = 100, .forward = 150, .delay = kWindUp, .life = 0.8, .sound = SoundId::Fire};

// The delayed action runs on the web sprite itself, so the reference it captures lasts as long as
// the action does.
void entangle(MonsterBase& hero) {
  Moves::halt(hero, 2);
  Sprite& web = hero.addChild(make<Sprite>("battle/effect/zhizhuwang.png"), 10);
  web.runAction(act::after(
      1.3, [&web] { AnimationUtil::createEffectAni(web, EffectConfigLin::effect_zhizhuwan, 0.15); }));
}

}  // namespace

// Whatever is not the small spider's id counts as big. The brood is created with that id, so it
// never breeds in turn.
MonsterSpider::MonsterSpider(UnitDataRef record)
    : SpecialMonster(std::move(record), WhenBusy::Attacks), m_big(data->PathId != kSmallSpider) {
  noHead = true;
}

void MonsterSpider::strike() {
  // A target at 120 is bitten, one at 150 stabbed, and one at 201 gets the sweep or the web.
  if (const float distance = targetDis(); distance <= kStabReach) {
    const bool bites = distance <= kBiteReach;
    AttackFactory::holdStill(*this, 0.7);
    HitBox::open(*this, bites ? kBite : kStab);
    playOnce(bites ? "attack2" : "attack1");
    return;
  }
  Moves::halt(*this, 1.5, 1.5);
  // The count goes 0, 1, 2, 3 over three sweeps, and the next far strike is the web. Close strikes
  // leave it alone.
  if (m_fireTimes < kSweepsBetweenWebs) {
    ++m_fireTimes;
    HitBox::open(*this, kSweep);
    playOnce("attack3");
  } else {
    m_fireTimes = 0;
    // The aim is taken in shootWeb(), after the wind-up, so the web flies to where the target is
    // by then.
    Moves::afterWindUp(*this, kWindUp, [this] { shootWeb(); });
    playOnce("attack4");
  }
}

void MonsterSpider::shootWeb() {
  Projectile& web = Projectile::launch(
      *this, getTotalAttackDamage(),
      {.body = {.shape = BoxShape{60, 20}, .pos = inFront(60), .noRotate = true, .isSensor = true},
       .impulse = 50,
       .degree = targetDeg()});
  web.sprite().setFlippedX(web.body.velocity().x < 0);
  AnimationUtil::createEffectAni(web.sprite(), EffectConfigLin::bullet_spider1, 0.05, true);
  const auto burst = [&web] {
    showEffect(EffectConfigLin::bullet_bz_spider1, 0.05, web.position());
    web.vanish();
  };
  web.onFloor = [burst](const FloorObject*) { burst(); };
  web.onBlast = [burst](MonsterBase* hero) {
    burst();
    entangle(*hero);
  };
}

void MonsterSpider::subHpExtra(double amount) {
  m_costHp.add(amount);
  if (!m_big || !m_costHp.isDue()) return;
  // Cleared before the brood is made, so that the next hit already counts towards a new portion.
  // The brood itself waits, since bodies cannot be made inside the world step.
  m_costHp.reset();
  Moves::unlessDead(*this, 0.01, [this] { createSmallSpiders(); });
}

void MonsterSpider::createSmallSpiders() {
  UnitDataRecord record = summonRecord(kSmallSpider, 0.2);
  // A Hurt of 12 becomes floor(2.4) = 2, and one below 5 becomes 0.
  record.Hurt = std::floor(record.Hurt * 0.2);
  record.Speed = std::floor(record.Speed * 1.2);
  for (int i = 0; i < kBrood; ++i) {
    MonsterFactory::getInstance().createMonster(record, position() + Vec2(Moves::scatter(-19, 20), 0));
  }
}

}  // namespace dusk
