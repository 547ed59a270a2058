/*
 * Drives a platform up and down at a constant speed and turns it around when something is in its
 * way. tunrDir halts it and reverses dir, and after the delay moveOff sets it going again.
 * Contacts call tunrDir from outside, while a timer here catches a lift that is stuck.
 */
#include "battle/world/Lift.h"

#include "battle/world/BodyFactory.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"

namespace dusk {
namespace {

constexpr float kSpeed = 5;  // metres a second
constexpr float kBlockedSpeed = 0.1f;
constexpr float kDensity = 1e7;  // No rider weighs it down.
constexpr Vec2 kJets[] = {{60, -24}, {163, -24}};

}  // namespace

Lift::Lift(const Rect& platform) {
  Body deck = BodyFactory::createBody(BodyType::Dynamic, platform.center(), true);
  deck.addFixture({.shape = BoxShape{platform.width, platform.height},
                   .density = kDensity,
                   .categoryBits = ConstBitTypeLift,
                   .maskBits = ConstBitTypeHero + ConstBitTypeLift});
  bindBody(std::move(deck));
  moveOff();

  Sprite& sprite = add<Sprite>("lift.png");
  for (const Vec2& jet : kJets) {
    sprite.addChild(AnimationUtil::createEffectAni(EffectConfig::LiftFire, 0.1, true), -1).setPosition(jet);
  }
  const auto turnIfBlocked = [this] {
    // A lift that waits has no speed either; testing stop keeps it from being turned a second
    // time.
    if (!stop && std::abs(body.velocity().y) <= kBlockedSpeed) tunrDir();
  };
  StartNodeTimer(*this, turnIfBlocked, 0.1);
}

void Lift::tunrDir(Seconds delay) {
  dir = -dir;
  stop = true;
  body.setVelocity({0, 0});
  // Without this, two quick turns would leave two restarts pending, and the first would cut the
  // second wait short.
  stopAction(m_wait);
  m_wait = performWithDelay(
      *this, [this] { moveOff(); }, delay);
}

void Lift::moveOff() {
  stop = false;
  body.setVelocity({0, kSpeed * static_cast<float>(dir)});
}

}  // namespace dusk
