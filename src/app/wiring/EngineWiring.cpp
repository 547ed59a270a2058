#include "app/wiring/Topics.h"
#include "core/Upcalls.h"
#include "core/config/Screen.h"
#include "core/request/ErrorTrap.h"
#include "engine/scene/Director.h"

namespace dusk {

void wireEngine(Game& game) {
  Director& director = game.director();
  director.errorTrapped.connect(game, errorTrap);

  // A scene is laid out once, so it keeps its shape in a resized window, and the next one takes the new
  // shape.
  const auto fit = [&director] { Screen::setAutoScale(director.frameSize()); };
  upcalls().sceneSwitched.connect(game, fit);
  director.frameResized.connect(game, [&director, fit] {
    if (!director.runningScene()) fit();
  });
}

}  // namespace dusk
