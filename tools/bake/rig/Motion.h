#pragma once

#include "bake/rig/Figure.h"

namespace dusk::bake {

// Gives `data` the figure's bones and animations. Easing, the stance and the bending of limbs are worked out
// here, so the game has only straight lines between keys to follow. The slots and attachments must be there.
void compileMotion(const Figure& figure, SkeletonData& data);

// The name under which a picture is baked.
std::string attachmentName(const Figure& figure, const std::string& picture);

}  // namespace dusk::bake
