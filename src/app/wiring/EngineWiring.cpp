/*
 * Hands errors trapped by the director to the game's errorTrap.
 */
#include "app/wiring/Topics.h"
#include "core/request/ErrorTrap.h"
#include "engine/scene/Director.h"

namespace dusk {

void wireEngine(Game& game) { game.director().errorTrapped.connect(game, errorTrap); }

}  // namespace dusk
