#pragma once

#include <optional>

namespace dusk {
class Hero;
}

namespace dusk::pilot {

// The direction to run in now, or 0 to stand, that keeps the hero farthest from the falling meteors and,
// where that leaves a choice, brings him nearer to `homeX`. Nothing while none falls.
std::optional<int> dodgeMeteors(const Hero& hero, float homeX);

}  // namespace dusk::pilot
