#pragma once

#include "engine/base/Geometry.h"
#include "rules/formulas/CalUtil.h"

namespace dusk {
class Node;
}

// Geometry for aiming and range checks. Nodes are measured by their positions, each in its own parent, and a
// node that is null or gone gives 0. Angles are in degrees, 0 to the right and 90 upwards, up to 180.
namespace dusk::CalUtil {

double calTwoNodeDis(const Node* a, const Node* b);
double calTwoNodeDeg(const Node* from, const Node* to);
double calTwoPosDeg(Vec2 from, Vec2 to);

// Moves a point of the 960 x 640 design canvas to the screen, whose centre it shares.
Vec2 convertPos(Vec2 point);

}  // namespace dusk::CalUtil
