/*
 * Turns button presses and pad events into calls on the current hero, looked up anew for each
 * event. Buttons also require him to be alive; pad commands require only that he exists.
 */
#include "battle/hud/controls/ControlledUnit.h"

#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"

namespace dusk {
namespace {

// The type_identity wrapper leaves deduction to the member pointer, so arguments simply convert.
template <class... Args>
void tellHero(void (Hero::*command)(Args...), std::type_identity_t<Args>... args) {
  if (Hero* hero = GameTools::getInstance().getHero()) (hero->*command)(args...);
}

}  // namespace

void onClickBtn(Widget& button, std::function<void(Hero&)> command, TouchEvent phase) {
  button.setTouchHandler([command = std::move(command), phase](Widget&, TouchEvent event) {
    Hero* hero = GameTools::getInstance().getHero();
    if (event == phase && hero && hero->alive) command(*hero);
  });
}

PadEvents heroCommands() {
  return {.move = [](MoveDirection way) { tellHero(&Hero::answerMoving, true, static_cast<int>(way)); },
          .stop = [] { tellHero(&Hero::answerMoving, false, 1); },
          .fire = [](bool firing) { tellHero(&Hero::setAttacking, firing); },
          .aim = [](float degrees) { tellHero(&Hero::answerDegree, degrees); }};
}

}  // namespace dusk
