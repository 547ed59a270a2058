#pragma once

namespace dusk::bake {

struct Level;

// Throws a SourceError unless the weakest walker can get from every floor to every other, and every point has
// the room that it needs.
void checkWalkable(const Level& level);

}  // namespace dusk::bake
