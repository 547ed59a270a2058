/*
 * Picks one of three attacks from the boss's remaining health, a counter of rains and whether a
 * skull exists. Rains and lightning are series of delayed steps that end in `launchBolt`, while
 * the wave is a single hit box. The skull lives on the map rather than on the boss, so the boss
 * keeps a handle to it and takes it away when he goes.
 */
#include "battle/monster/boss/MonsterBoss3.h"

#include "battle/monster/Moves.h"
#include "battle/weapon/HitBox.h"
#include "battle/weapon/Projectile.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/audio/AudioUtil.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr double kWoundedPercent = 40;
constexpr int kRainsBetweenSpecials = 3;
constexpr Seconds kFireBoltTimes[] = {0.8, 0.9, 1.0, 1.1};
constexpr Seconds kLightningTimes[] = {0.2, 0.4, 0.6, 0.8, 1.0};
constexpr Seconds kSummonTime = 1.5;
constexpr Seconds kVolleyInterval = 5;
constexpr HitBoxSpec kFireWave{.w = 700,
                               .h = 160,
                               .forward = 730,
                               .up = 80,
                               .angle = -20,
                               .delay = 0.8,
                               .life = 0.3,
                               .sound = SoundId::Fire};

// Something that flies through floors and bursts on a hero.
struct Bolt {
  std::string_view image;
  float imageScale;
  Size size;
  const char* burst;
  Seconds burstFrameTime;
  float burstScale;
};
constexpr Bolt kFireBolt{"fire.png", 2, {150, 20}, EffectConfigLin::effect_baozha4, 0.02, 2};
constexpr Bolt kLightning{"shandian.png", 0.8f, {180, 20}, EffectConfigLin::effect_baozha5, 0.05, 1};

void launchBolt(MonsterBase& boss, const Bolt& kind, double damage, Vec2 from, float degree) {
  Throw spec = straightThrow(kind.image, kind.size, from, degree, 200, 3);
  spec.body.isSensor = true;
  Projectile& bolt = Projectile::launch(boss, damage, spec);
  bolt.sprite().setScale(kind.imageScale);
  // `kind` is captured by reference and read when the bolt hits, long after this call has
  // returned. The two constants above live long enough; a local `Bolt` would not.
  bolt.onBlast = [&bolt, &kind](MonsterBase* hero) {
    showEffectOn(*hero, kind.burst, kind.burstFrameTime, kind.burstScale);
    bolt.vanish();
  };
}

}  // namespace

void MonsterBoss3::attack() {
  // Rains also count while the boss is healthy. If he has made three or more by the time he falls
  // below 40 percent, his next attack is already a special one.
  if (attr.getHpPercent() >= kWoundedPercent || m_attackTimes < kRainsBetweenSpecials) {
    commonAttack();
    // The cap keeps the counter at three, however long the healthy phase lasts.
    m_attackTimes = std::min(m_attackTimes + 1, kRainsBetweenSpecials);
  } else if (!m_kulou) {
    // The counter is not reset here, so once the skull is up the next attack is a wave. The wave
    // sets it to zero, and three rains follow before another.
    kulouAttack();
  } else {
    fireAttack();
    m_attackTimes = 0;
  }
  appear();
}

void MonsterBoss3::commonAttack() {
  Moves::halt(*this, 2, 2);
  AudioUtil::playSoundByDis(SoundId::Fire, this);
  playOnce("attack");
  for (const Seconds time : kFireBoltTimes) Moves::afterWindUp(*this, time, [this] { dropFireBolt(); });
}

void MonsterBoss3::dropFireBolt() {
  // Each of the four bolts looks for the target at its own time, so the rain follows a moving
  // hero; without a target that bolt is skipped.
  if (!target()) return;
  const Vec2 sky = target()->position() + Vec2(Moves::scatter(-159, 160), 1000);
  launchBolt(*this, kFireBolt, getTotalAttackDamage(), sky, -90);
}

void MonsterBoss3::fireAttack() {
  Moves::halt(*this, 2, 2);
  playOnce("attack2");
  HitBox::open(*this, kFireWave);
}

void MonsterBoss3::kulouAttack() {
  Moves::halt(*this, getTotalShootDelay(), 3);
  playOnce("attack3");
  // A boss who dies in these 1.5 seconds leaves no skull behind.
  Moves::unlessDead(*this, kSummonTime, [this] { summonSkull(); });
}

void MonsterBoss3::summonSkull() {
  Sprite& skull = GameTools::getInstance().map().map().addChild(
      AnimationUtil::createEffectAni(EffectConfigLin::effect_shandian, 0.1, true), kProjectileZOrder);
  skull.setPosition(inFront(500, 600));
  skull.setScale(2);
  m_kulou = &skull;
  AudioUtil::playSoundByDis(SoundId::Curse, this);

  const auto volley = [this] {
    for (const Seconds time : kLightningTimes) Moves::unlessDead(*this, time, [this] { hurlLightning(); });
  };
  // Each volley's five bolts are out within one second, well before the next volley at five. The
  // timer hangs on a child of the boss, not on the skull.
  StartNodeTimer(add(), volley, kVolleyInterval);
}

void MonsterBoss3::hurlLightning() {
  if (!target()) return;
  // Relies on `m_kulou` being set, which holds because volleys are started only from
  // `summonSkull`.
  const Vec2 skull = m_kulou->position();
  launchBolt(*this, kLightning, 2 * getTotalAttackDamage(), skull + Vec2(Moves::scatter(-59, 60), -20),
             static_cast<float>(CalUtil::calTwoPosDeg(skull, target()->position())));
}

void MonsterBoss3::deadExtra() {
  // The handle is empty if no skull was ever summoned.
  if (m_kulou) m_kulou->removeFromParent();
}

// A boss that is blown away has had no death.
void MonsterBoss3::removeSelf_() {
  deadExtra();
  Monster::removeSelf_();
}

}  // namespace dusk
