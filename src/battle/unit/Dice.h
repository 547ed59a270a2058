#pragma once

#include "engine/scene/Director.h"

namespace dusk {

// A random whole number from 1 to `sides`.
inline int roll(int sides) { return Director::getInstance().random().upTo(sides); }

// Both ends are included.
inline int rollBetween(int low, int high) { return Director::getInstance().random().between(low, high); }

// Whether a roll of 1 to 100 is at most `percent`.
inline bool rollPercent(double percent) { return roll(100) <= percent; }

// 1 or -1.
inline int rollDirection() { return roll(2) == 1 ? 1 : -1; }

}  // namespace dusk
