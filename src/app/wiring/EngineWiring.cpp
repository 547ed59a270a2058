#include "app/wiring/Topics.h"
#include "core/config/Screen.h"
#include "core/request/ErrorTrap.h"
#include "engine/scene/Director.h"

namespace dusk {

void wireEngine(Game& game) {
  Director& director = game.director();
  director.errorTrapped.connect(game, errorTrap);
  director.frameResized.connect(game, [&director] { Screen::setAutoScale(director.frameSize()); });
}

}  // namespace dusk
