#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace dusk {

// An upright box by its four edges, kept exactly as they were given, so that boxes cut from one another meet
// without a seam and leave no pixel to both or to neither.
struct Edges {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  float area() const { return (right - left) * (top - bottom); }
  bool isEmpty() const { return left >= right || bottom >= top; }
  // The common part, empty if there is none.
  Edges within(const Edges& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
  }
  bool operator==(const Edges&) const = default;
};

// The part of `whole` that none of `covers` takes, as boxes that do not overlap: in bands between the edges
// of the covers, and each as tall as the bands above each other let it be. Every edge is one of those given.
std::vector<Edges> uncovered(const Edges& whole, std::span<const Edges> covers);

}  // namespace dusk
