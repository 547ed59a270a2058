/*
 * Lights two flames on a burning monster, scales its damage with its missing hit points and
 * launches its fireballs. Derived classes choose between the ready-made lob and launchFireball(),
 * whose result they can give a blast handler of their own. The flame colour chosen at construction
 * tints body flames and fireball trails alike.
 */
#include "battle/monster/special/BurningMonster.h"

#include "battle/weapon/Projectile.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "engine/particle/ParticleSystem.h"

namespace dusk {
namespace {

constexpr ParticleColor kGreen{0.45f, 1, 0.2f, 1};
constexpr int kTrailZOrder = kProjectileZOrder + 10;

}  // namespace

BurningMonster::BurningMonster(UnitDataRef record, Flame flame)
    : SpecialMonster(std::move(record), WhenBusy::Attacks), m_flame(flame) {}

// The flames are lit in the first frame, when it stands at its spawn point.
void BurningMonster::extraInit() {
  Moves::afterWindUp(*this, 0, [this] {
    const int heroZOrder = GameTools::getInstance().map().getHeroZOrder();
    m_particleNode = &tinted(followWithParticles(*this, "battle/effect/body_fire.plist", heroZOrder - 2));
    m_particleNode1 =
        &tinted(followWithParticles(*this, "battle/effect/body_fire_small.plist", heroZOrder + 1));
  });
}

ParticleSystem& BurningMonster::tinted(ParticleSystem& fire) const {
  if (m_flame == Flame::Green) fire.def().startColor.mean = kGreen;
  return fire;
}

// The cast cuts off the fraction: at 88 percent, 12 / 5 = 2.4 gives 2 steps.
int BurningMonster::stepsMissing() const { return static_cast<int>((100 - attr.getHpPercent()) / 5); }

void BurningMonster::subHpExtra(double) {
  // The sum starts from data->Hurt and not from the current damage, so repeated hits don't
  // compound. Two steps give 1.2 times the base value. With no whole step missing, damage is left
  // untouched.
  if (const int steps = stepsMissing(); steps > 0) damage = data->Hurt * (1 + 0.1 * steps);
}

void BurningMonster::lobFireball() {
  Moves::afterWindUp(*this, 0.4, [this] {
    // Damage and aim are read after the wind-up, so the ball goes to where the target is by then.
    Projectile& ball = launchFireball(getTotalAttackDamage(), targetDeg());
    ball.onBlast = [&ball](MonsterBase*) { ball.hited = true; };
  });
  playOnce("attack2");
}

Projectile& BurningMonster::launchFireball(double ballDamage, float degree) {
  Projectile& ball = Projectile::launch(
      *this, ballDamage,
      {.image = m_flame == Flame::Green ? "huoqiu_greed.png" : "huoqiu.png",
       .body = {.shape = BoxShape{40, 40}, .pos = inFront(60, 100), .friction = 100, .restitution = 0.1f},
       .impulse = 100,
       .degree = degree,
       .spin = -1});
  tinted(ball.addTrail(kTrailZOrder));
  ball.onFloor = [&ball](const FloorObject*) { ball.vanish(); };
  return ball;
}

void BurningMonster::removeSelf_() {
  // Both handles are still empty if the monster is removed before the call delayed by extraInit()
  // has lit the flames.
  for (const auto& flame : {m_particleNode, m_particleNode1}) {
    if (flame) flame->removeFromParent();
  }
  SpecialMonster::removeSelf_();
}

}  // namespace dusk
