#pragma once

// Only this folder includes it.

#include <box2d/box2d.h>

namespace dusk {

// The box around a fixture where its body stands now.
inline b2AABB boundsOf(const b2Fixture& fixture) {
  b2AABB bounds;
  fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
  return bounds;
}

}  // namespace dusk
