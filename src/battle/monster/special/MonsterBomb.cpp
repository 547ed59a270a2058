/*
 * Turns lost hit points into bombs in three stages: subHpExtra() counts, createBomb() winds up,
 * and throwBomb() launches a projectile that starts its fuse on a floor. The flag m_canCreateBomb
 * links the stages and keeps a second wind-up from starting during the first.
 */
#include "battle/monster/special/MonsterBomb.h"

#include "battle/weapon/Projectile.h"
#include "core/audio/AudioUtil.h"
#include "core/config/EffectConfig.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace dusk {
namespace {

constexpr Seconds kWindUp = 0.6;
constexpr Seconds kFuse = 2;
constexpr float kBlastRadius = 400;
constexpr double kBlastShare = 0.8;

void explode(Projectile& bomb) {
  showEffect(EffectConfigLin::effect_baozha2, 0.02, bomb.position() - Vec2(0, 50), 5).setAnchor({0.5f, 0});
  // The centre lies 200 above the bomb, so straight up and down a radius of 400 runs from 200
  // below the bomb to 600 above it.
  detonate(bomb.owner, bomb.accuracy, bomb.position() + Vec2(0, 200), kBlastRadius, kBlastShare);
  bomb.removeFromParent();
}

}  // namespace

void MonsterBomb::subHpExtra(double amount) {
  // Losses during a wind-up aren't counted towards the next bomb.
  if (!m_canCreateBomb) return;
  m_costHp.add(amount);
  // A bomb that falls due in a jump waits for the next loss on the ground.
  if (m_costHp.isDue() && !jumping) createBomb();
}

void MonsterBomb::createBomb() {
  Moves::halt(*this, getTotalShootDelay(), 1.5);
  m_costHp.reset();
  m_canCreateBomb = false;
  playOnce("attack2");
  Moves::afterWindUp(*this, kWindUp, [this] { throwBomb(); });
}

void MonsterBomb::throwBomb() {
  m_canCreateBomb = true;
  AudioUtil::playSoundByDis(SoundId::Skill, this);
  // The projectile carries no damage and its mask holds floors alone, so it passes units by; the
  // harm comes from detonate().
  Projectile& bomb = Projectile::launch(*this, 0,
                                        {.image = "zhadan.png",
                                         .body = {.shape = BoxShape{50, 50},
                                                  .pos = inFront(60, 100),
                                                  .noRotate = true,
                                                  .friction = 1,
                                                  .restitution = 0,
                                                  .maskBits = ConstBitTypeFloor},
                                         .impulse = 100,
                                         .degree = targetDeg()});
  bomb.onFloor = [&bomb](const FloorObject*) {
    bomb.body.setVelocity({0, 0});
    bomb.runAction(act::after(kFuse, [&bomb] { explode(bomb); }));
  };
}

}  // namespace dusk
