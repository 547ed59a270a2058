/*
 * Alternates two spells, by a flag that is switched before the spell is cast, and makes the big
 * body flame wilder as hit points go. The column is a motionless sensor projectile that lives
 * until its animation calls back.
 */
#include "battle/monster/special/MonsterFire.h"

#include "battle/weapon/AttackFactory.h"
#include "battle/weapon/Projectile.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"

namespace dusk {
namespace {

constexpr Seconds kColumnWindUp = 0.4;
constexpr float kColumnRise = 230;  // from the target to the middle of the hit box
constexpr float kColumnFoot = 100;  // and down to the foot of its picture

}  // namespace

void MonsterFire::strike() {
  if (m_next == Spell::Fireball) {
    m_next = Spell::Column;
    AttackFactory::holdStill(*this, 0.6);
    return lobFireball();
  }
  m_next = Spell::Fireball;
  AttackFactory::holdStill(*this, kColumnWindUp);
  playOnce("attack6");
  // Without a target the turn is still spent: the animation plays, and a fireball comes next.
  if (!target()) return;
  // The place is fixed at the start of the wind-up, so a target that moves away can escape the
  // column.
  Moves::afterWindUp(*this, kColumnWindUp, [this, place = target()->position()] { raiseColumn(place); });
}

// It burns for as long as its animation plays.
void MonsterFire::raiseColumn(Vec2 place) {
  // With its middle 230 above the target and a height of 500, the box reaches from 20 below the
  // target's position to 480 above it.
  const BodySpec box{
      .shape = BoxShape{180, 500}, .pos = place + Vec2(0, kColumnRise), .noGravity = true, .isSensor = true};
  Projectile& column = Projectile::launch(*this, getTotalAttackDamage(), {.body = box});
  column.setZOrder(zOrder());
  Sprite& flames = column.sprite();
  flames.setAnchor({0.5f, 0});
  flames.setPositionY(-kColumnRise - kColumnFoot);
  flames.setScale(2);
  AnimationUtil::createEffectAni(flames, EffectConfigLin::effect_fire_blast, 0.05, false,
                                 [&column] { column.vanish(); });
}

void MonsterFire::subHpExtra(double amount) {
  BurningMonster::subHpExtra(amount);
  if (const int steps = stepsMissing(); steps > 0 && m_particleNode) {
    // At half his hit points 10 steps are missing, which gives 1 + 30 / 20 = 2.5. The handle is
    // empty until the flames are lit.
    m_particleNode->def().life.variance = 1 + 3 * static_cast<float>(steps) / 20;
  }
}

}  // namespace dusk
