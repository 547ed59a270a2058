/*
 * Turns the fighter's wishes into touches. Steering and tapping go through HUD fingers, while
 * aiming sends its touches straight to the dispatcher; each has its own finger number, so he can
 * walk, shoot and tap at once. Walking and firing hold until they are ended, but a tap is over
 * within its call.
 */
#include "pilot/fight/Hands.h"

#include <glm/geometric.hpp>

#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "core/config/Screen.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace dusk::pilot {
namespace {

constexpr int kSteeringFinger = 200;
constexpr int kAimingFinger = 201;
constexpr int kTappingFinger = 202;
constexpr float kAimReach = 120;
// The lower corners belong to the controls.
constexpr float kCorner = 255;

TouchDispatcher& touches() { return Director::getInstance().touches(); }

bool isInCorner(Vec2 point) {
  return Rect(0, 0, kCorner, kCorner).contains(point) ||
         Rect(Screen::width() - kCorner, 0, kCorner, kCorner).contains(point);
}

}  // namespace

Hands::Hands() : m_steering(kSteeringFinger), m_tapping(kTappingFinger) {}

void Hands::walk(int direction) {
  if (direction == 0) return m_steering.lift();
  m_steering.steer(direction < 0 ? MoveDirection::Left : MoveDirection::Right);
}

void Hands::fire(Vec2 direction) {
  if (direction == Vec2(0, 0)) return;
  const Vec2 step = glm::normalize(direction) * kAimReach;
  // Whole steps keep the direction while they leave the corner: from (100, 100) aiming right, x
  // goes from 220 to 340.
  Vec2 point = GameTools::getInstance().getHero()->worldPosition() + step;
  while (isInCorner(point)) point += step;
  // The finger goes down only once; later calls just move the held touch.
  if (!touches().isDown(kAimingFinger)) touches().down(kAimingFinger, Screen::center());
  touches().move(kAimingFinger, point);
}

void Hands::ceaseFire() { touches().up(kAimingFinger); }

bool Hands::tap(std::string_view control) {
  const bool pressed = m_tapping.press(control);
  m_tapping.lift();
  return pressed;
}

void Hands::letGo() {
  walk(0);
  ceaseFire();
}

}  // namespace dusk::pilot
