/*
 * Cuts the part of a rectangle that no cover hides into rectangles that do not overlap. The
 * bottoms and tops of the covers divide it into bands, within which each cover lies right across
 * or not at all, so every band comes down to free spans from left to right. A span that continues
 * a piece of the band below makes that piece taller instead of starting another.
 */
#include "engine/render/Uncovered.h"

#include <algorithm>

namespace dusk {
namespace {

struct Span {
  float from;
  float to;
};

// What the covers leave free of `whole` between two heights, where each cover lies across the band or not at
// all.
std::vector<Span> freeSpans(const Edges& whole, std::span<const Edges> covers, float bottom, float top) {
  std::vector<Span> taken;
  for (const Edges& cover : covers) {
    if (cover.bottom <= bottom && cover.top >= top) taken.push_back({cover.left, cover.right});
  }
  std::ranges::sort(taken, {}, &Span::from);
  std::vector<Span> spans;
  float x = whole.left;
  for (const Span& span : taken) {
    if (span.from > x) spans.push_back({x, span.from});
    // A cover may end before an earlier one does: after 1 to 8, one from 2 to 3 must not move `x`
    // back to 3.
    x = std::max(x, span.to);
  }
  if (x < whole.right) spans.push_back({x, whole.right});
  return spans;
}

}  // namespace

std::vector<Edges> uncovered(const Edges& whole, std::span<const Edges> covers) {
  std::vector<Edges> inside;
  for (const Edges& cover : covers) {
    const Edges part = cover.within(whole);
    if (!part.isEmpty()) inside.push_back(part);
  }
  if (inside.empty()) return {whole};

  // With a whole of 0 to 10 both ways and a cover from 2 to 5 across and 4 to 6 up, the heights
  // are 0, 4, 6 and 10. The bands give one, two and one spans, hence four pieces.
  std::vector<float> heights{whole.bottom, whole.top};
  for (const Edges& part : inside) heights.insert(heights.end(), {part.bottom, part.top});
  std::ranges::sort(heights);
  heights.erase(std::ranges::unique(heights).begin(), heights.end());

  std::vector<Edges> pieces;
  std::vector<std::size_t> reaching;  // the pieces that reach up to the band that comes next
  for (std::size_t band = 0; band + 1 < heights.size(); ++band) {
    const float bottom = heights[band];
    const float top = heights[band + 1];
    std::vector<std::size_t> reached;
    for (const Span& span : freeSpans(whole, inside, bottom, top)) {
      const auto below = std::ranges::find_if(reaching, [&](std::size_t piece) {
        // Exact comparison is enough, since both sides are copies of the same edges and not
        // computed anew.
        return pieces[piece].left == span.from && pieces[piece].right == span.to;
      });
      if (below != reaching.end()) {
        pieces[*below].top = top;
        reached.push_back(*below);
      } else {
        reached.push_back(pieces.size());
        pieces.push_back({span.from, bottom, span.to, top});
      }
    }
    // A piece that did not continue in this band drops out, so it cannot grow later across the
    // gap.
    reaching = std::move(reached);
  }
  // Empty if the covers hide everything.
  return pieces;
}

}  // namespace dusk
