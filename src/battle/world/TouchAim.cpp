/*
 * Turns touches on the battlefield into the hero's aim and fire. A touch that begins outside the
 * control corners is claimed and aims at once, each move aims anew, and the end or cancelling of
 * the touch stops the shooting. The hero is looked up in GameTools at every step, so nothing here
 * holds on to him between touches.
 */
#include "battle/world/TouchAim.h"

#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "core/state/FileHelper.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr int kAfterHud = 10;
constexpr Rect kMoveStick{20, 20, 210, 210};
constexpr Rect kMoveButtons{20, 20, 210, 100};
constexpr float kAimPadSize = 250;

bool movesByButtons() { return FileHelper::Config().DirControl == ControlStyle::Buttons; }

bool isOnAimPad(Vec2 point) {
  return FileHelper::Config().ShootType == ControlStyle::Joystick &&
         Rect(ConstScreenWidth() - kAimPadSize, 0, kAimPadSize, kAimPadSize).contains(point);
}

// Does nothing while there is no hero. The angle is brought up from below zero first: -90 is
// passed on as 270.
void aimAt(Vec2 point) {
  Hero* hero = GameTools::getInstance().getHero();
  if (!hero) return;
  const auto degrees = static_cast<float>(CalUtil::calTwoPosDeg(hero->worldPosition(), point));
  hero->setAttacking(true);
  hero->answerDegreeNoRevise(degrees < 0 ? degrees + 360 : degrees);
}

// Takes a touch it does not read, so that it can serve as both the ended and the cancelled
// callback.
void ceaseFire(const Touch&) {
  if (Hero* hero = GameTools::getInstance().getHero()) hero->setAttacking(false);
}

TouchClaim handleTouchBegan(const Touch& touch) {
  if ((movesByButtons() ? kMoveButtons : kMoveStick).contains(touch.position) || isOnAimPad(touch.position))
    return TouchClaim::Ignore;
  aimAt(touch.position);
  return TouchClaim::Claim;
}

void handleTouchMoved(const Touch& touch) {
  if (movesByButtons() && (kMoveStick.contains(touch.position) || isOnAimPad(touch.position)))
    return ceaseFire(touch);
  aimAt(touch.position);
}

}  // namespace

TouchListener makeTouchAim() {
  return {.began = handleTouchBegan,
          .moved = handleTouchMoved,
          .ended = ceaseFire,
          .cancelled = ceaseFire,
          .priority = kAfterHud};
}

}  // namespace dusk
