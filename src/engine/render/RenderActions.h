#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

// The actions that need a particular kind of node. On another kind they throw when they start.
namespace dusk::act {

// Shows the frames on a Sprite in turn, and leaves it on the last.
Action animate(std::vector<FrameRef> frames, Seconds perFrame);

// Change the percentage of a RadialProgress.
Action progressTo(Seconds duration, float percentage);
Action progressFromTo(Seconds duration, float from, float to);

}  // namespace dusk::act
