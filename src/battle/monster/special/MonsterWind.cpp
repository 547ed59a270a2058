/*
 * Keeps a number of tornadoes going by a timer that forgets those that are gone and adds one while
 * there are fewer than the limit. The limit rises when his hit points run low. Each tornado then
 * drives itself: it renews its speed ten times a second until a wall or the bottom of the level
 * makes it fade and remove itself. The caster holds only handles to them, as they belong to his
 * parent.
 */
#include "battle/monster/special/MonsterWind.h"

#include "battle/weapon/Projectile.h"
#include "core/audio/AudioUtil.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

constexpr Seconds kTornadoInterval = 3;
constexpr double kStormPercent = 30;
constexpr BoxShape kFunnel{100, 120};
constexpr float kFunnelScale = 1.3f;
constexpr float kRollSpeed = 10;  // m/s, as are the next two
constexpr float kStuckSpeed = 3;
constexpr float kHopSpeed = 10;
constexpr Seconds kFadeTime = 0.4;

// It rolls one way, hops over steps, and dies down at a wall. Every new touch costs half a hero's life.
class Tornado : public Projectile {
 public:
  // The body meets only floors; the attack fixture of the same size is added for the hits. The
  // speed keeps the sign of the caster's direction, so a dir of -1 gives -10.
  explicit Tornado(MonsterBase& caster)
      : Projectile(caster, shareOfPlayerHp(0.5),
                   {.body = {.shape = kFunnel,
                             .pos = caster.inFront(60),
                             .noRotate = true,
                             .restitution = 0,
                             .maskBits = ConstBitTypeFloor},
                    .life = 0}),
        m_speed(kRollSpeed * static_cast<float>(caster.dir)) {
    BodyFactory::createAttackFixture(body, kFunnel.w, kFunnel.h, {0, 0});
    body.setVelocity({m_speed, 0});
    sprite().setScale(kFunnelScale);
    AnimationUtil::createEffectAni(sprite(), EffectConfigLin::effect_ljf, 0.04, true);
    runAction(act::forever(act::after(0.1, [this] { roll(); })));
  }

  // Only shows the hit. Nothing here removes the tornado, so it rolls on past its victim.
  void blast(MonsterBase* victim) override {
    showEffectOn(*victim, EffectConfigLin::effect_ljf_hurt, 0.1, kFunnelScale).setPositionY(30);
  }

  // A negative id marks what stops it; it rolls on over other floors.
  void collideWithFloor(const FloorObject* floor) override {
    if (floor && floor->id < 0) dieDown();
  }

 private:
  void roll() {
    if (position().y < 0) return dieDown();  // off the edge of a level without walls
    const Vec2 velocity = body.velocity();
    // A sideways speed under 3 means that something blocks it, so it gets an upward push. (1, 0)
    // becomes (10, 10), while (9, -4) becomes (10, -4) and goes on falling.
    body.setVelocity({m_speed, std::abs(velocity.x) < kStuckSpeed ? kHopSpeed : velocity.y});
  }

  void dieDown() {
    // Ends the rolling loop too. A second call replaces the running fade instead of adding
    // another.
    stopAllActions();
    runAction(act::sequence(act::fadeOut(kFadeTime), act::removeSelf()));
  }

  float m_speed;
};

}  // namespace

void MonsterWind::extraInit() {
  const auto topUp = [this] {
    // The handle of a removed tornado equals an empty one. If these stayed in the list, it would
    // remain full and no new tornado would come. Each tick adds one at most.
    std::erase(m_tornadoes, Handle<Node>());
    if (alive && m_tornadoes.size() < m_maxWindNum) createLjf();
  };
  StartNodeTimer(add(), topUp, kTornadoInterval);
}

void MonsterWind::createLjf() {
  AudioUtil::playSoundByDis(SoundId::Wind, this);
  m_tornadoes.emplace_back(&parent()->addChild(make<Tornado>(*this), kProjectileZOrder));
}

void MonsterWind::subHpExtra(double) {
  // Nothing lowers the limit again, so healing above 30 % does not bring it back to two.
  if (attr.getHpPercent() < kStormPercent) m_maxWindNum = 4;
}

}  // namespace dusk
