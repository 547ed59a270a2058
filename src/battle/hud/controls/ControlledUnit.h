#pragma once

#include <functional>

#include "battle/hud/controls/Joystick.h"
#include "engine/widget/Widget.h"

// How the HUD's controls reach the unit that the player controls. None of them keeps the unit, so the same
// controls drive the hero on foot and his vehicle.
namespace dusk {

class Hero;

// Runs the command at that phase of a press, while the unit is there and alive.
void onClickBtn(Widget& button, std::function<void(Hero&)> command, TouchEvent phase = TouchEvent::Ended);

// Passes movement and aim on to the unit.
PadEvents heroCommands();

}  // namespace dusk
