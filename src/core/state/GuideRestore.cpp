#include "core/state/GuideRestore.h"

#include <algorithm>
#include <utility>

namespace dusk {
namespace {

// Auto-sight, and the award after a task: nobody is taught these.
constexpr int kAlwaysDoneKinds[] = {11, 30};

// Finishing the first guide of a pair finishes the second too. Links are not followed any further.
constexpr std::pair<int, int> kLinks[] = {{4, 5},   {8, 9},   {10, 11}, {12, 43}, {13, 23}, {14, 15},
                                          {14, 24}, {15, 14}, {15, 24}, {17, 18}, {17, 38}, {18, 17},
                                          {18, 38}, {35, 34}, {37, 36}, {41, 42}};

bool holds(std::span<const int> kinds, int kind) { return std::ranges::find(kinds, kind) != kinds.end(); }

}  // namespace

std::set<int> finishedGuides(std::span<const int> guideKinds, std::span<const int> finishedKinds) {
  std::set<int> done;
  for (int id = 1; const int kind : guideKinds) {
    if (holds(kAlwaysDoneKinds, kind)) done.insert(id);
    if (holds(finishedKinds, kind)) {
      done.insert(id);
      for (const auto& [guide, linked] : kLinks) {
        if (guide == id) done.insert(linked);
      }
    }
    ++id;
  }
  return done;
}

}  // namespace dusk
