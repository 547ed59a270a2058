#pragma once

#include "bake/rig/Figure.h"
#include "bake/rig/Statement.h"

namespace dusk::bake {

// "anim NAME [SECONDS] [add] [hold] [: BASE[*GAIN] ...]", or "clip" for one that is only built upon.
// A "$" in it stands for each of the figure's codes in turn.
void readAnimation(Figure& figure, Statement& statement);

// "stance": the posture that lies under every animation.
void readStance(Figure& figure, Statement& statement);

}  // namespace dusk::bake
