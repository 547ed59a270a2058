#pragma once

// Only this folder includes it.

namespace dusk {

// Has Box2D make its contacts between two polygons as ours: the same contact, which does not work out its
// manifold again for a place where it has already worked it out. Each step finds the contacts where the
// bodies stand twice, once before Box2D's step (for the order of the handlers) and once inside it, and the
// bodies have not moved in between. Holds for every world of the process; the first world calls it.
void usePolygonContacts();

}  // namespace dusk
