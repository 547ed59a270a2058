/*
 * Turns a direction or a control's name into touches at the centre of what the current battle HUD
 * shows. Controls are looked up afresh on each call, and steer compares the one found now with the
 * one it holds, so it can be called repeatedly and follows a rebuilt HUD. press and steer share
 * one finger id, so one object should do one of the two jobs at a time.
 */
#include "app/keys/HudFinger.h"

#include <map>

#include "battle/flow/BattleReport.h"
#include "battle/hud/UIBattle.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"

namespace dusk {
namespace {

struct Way {
  const char* button;
  Vec2 padOffset;
};

const std::map<MoveDirection, Way> kWays{{MoveDirection::Left, {"left_Button", {-50, 0}}},
                                         {MoveDirection::Right, {"right_Button", {50, 0}}},
                                         {MoveDirection::Up, {"up_Button", {0, 50}}},
                                         {MoveDirection::Down, {"down_Button", {0, -50}}}};

TouchDispatcher& touches() { return Director::getInstance().touches(); }

bool isReachable(const Node& control) {
  return control.isShown() && control.isActive() && !Director::getInstance().isPaused() &&
         !BattleReport::isResultSent();
}

// The direction's button, else the move pad if it has that direction.
Node* controlFor(MoveDirection direction) {
  UIBattle* hud = UIBattle::current();
  if (!hud) return nullptr;
  if (Node* button = hud->findByName(kWays.at(direction).button)) return button;
  const bool sideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
  // Up and down need the four-way stick. With a plain one and no up_Button, Up gives null, while
  // Left still gets the pad.
  const bool fourWay = dynamic_cast<JoystickWithFourDirector*>(&hud->joystick()) != nullptr;
  return sideways || fourWay ? &hud->joystick().joystickBg() : nullptr;
}

}  // namespace

bool HudFinger::canSteer(MoveDirection direction) { return controlFor(direction) != nullptr; }

bool HudFinger::press(std::string_view control) {
  UIBattle* hud = UIBattle::current();
  const Widget* widget = hud ? findWidget(*hud, control) : nullptr;
  if (!widget || !widget->isTouchEnabled() || !isReachable(*widget)) return false;
  touches().down(m_finger, widget->worldRect().center());
  return true;
}

void HudFinger::steer(std::optional<MoveDirection> direction) {
  Node* control = direction ? controlFor(*direction) : nullptr;
  // The touch already down goes on, so repeated calls send no new press.
  if (control && m_steering == control && m_direction == direction) return;
  // The old touch goes up before the reach test, so an unreachable new control leaves nothing held
  // and a later call tries again.
  lift();
  if (!control || !isReachable(*control)) return;

  m_steering = control;
  m_direction = direction;
  const Vec2 centre = control->worldRect().center();
  const bool isPad = dynamic_cast<Widget*>(control) == nullptr;
  touches().down(m_finger, centre);
  // The centre of the pad names no direction, so the finger slides off it: Left ends at the centre
  // plus (-50, 0).
  if (isPad) touches().move(m_finger, centre + kWays.at(*direction).padOffset);
}

void HudFinger::lift() {
  m_steering.reset();
  m_direction.reset();
  touches().up(m_finger);
}

}  // namespace dusk
