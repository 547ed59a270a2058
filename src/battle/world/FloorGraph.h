#pragma once

#include <span>

#include "battle/world/FloorObject.h"

namespace dusk {

struct MapObject;

// The floors of a level's "floor" group by id, joined by take-off strips (those that their shapes allow and
// those of the "jump" group), each with its routes to the others.
std::map<int, FloorObject> buildFloorGraph(std::span<const MapObject> floors,
                                           std::span<const MapObject> jumps);

// The number in an object's name; 0 if there is none.
int numberOf(const MapObject& object);

}  // namespace dusk
