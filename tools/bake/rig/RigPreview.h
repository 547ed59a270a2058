#pragma once

#include <vector>

#include "bake/image/Bitmap.h"
#include "bake/rig/Figure.h"

namespace dusk::bake {

class Job;

// A strip of frames for each animation of the figure, over its floor line.
Bitmap drawStrips(Job& job, const Figure& figure);

// The figures side by side as their first animation begins, each with its body and head boxes.
Bitmap drawLineUp(Job& job, const std::vector<Figure>& figures);

}  // namespace dusk::bake
