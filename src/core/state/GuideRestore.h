#pragma once

#include <set>
#include <span>

namespace dusk {

// The ids of the guides that count as done at login. `guideKinds` holds the kind of every guide, in the order
// of their ids from 1; `finishedKinds` is what the server remembers.
std::set<int> finishedGuides(std::span<const int> guideKinds, std::span<const int> finishedKinds);

}  // namespace dusk
