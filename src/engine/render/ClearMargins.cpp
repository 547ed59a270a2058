/*
 * Cuts a quad's piece of an image down to the blocks that show something. The constructor marks
 * each block with a pixel that is not clear and sums the marks into a corner table, from which
 * count answers for any range in four lookups. shown looks for a kept answer first and calls find
 * only on a miss; find widens the piece by what sampling reaches, and tighten narrows it by binary
 * search. shown writes to its answers although it is const, so calls on one object must not run at
 * the same time.
 */
#include "engine/render/ClearMargins.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace dusk {
namespace {

// Room for the answers about a few dozen pieces of one image.
constexpr int kAnswerBits = 7;
constexpr std::size_t kAnswers = std::size_t{1} << kAnswerBits;

bool isClear(const Pixels::Rgba& pixel) { return (pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0; }

// The first of [from, to) for which `holds` is true, if it turns true once and stays so; else `to`.
template <class Predicate>
int firstOf(int from, int to, Predicate holds) {
  // With `holds` true from 5 on, [0, 8) tries 4, 6 and 5 and returns 5.
  while (from < to) {
    const int middle = from + (to - from) / 2;
    if (holds(middle)) {
      to = middle;
    } else {
      from = middle + 1;
    }
  }
  return from;
}

}  // namespace

ClearMargins::ClearMargins(const Pixels& pixels) {
  // The tables stay empty for an image without clear pixels, by which shown knows to hand back its
  // input.
  if (std::ranges::none_of(pixels.data, isClear)) return;
  m_columns = (pixels.width + kBlock - 1) / kBlock;
  m_rows = (pixels.height + kBlock - 1) / kBlock;
  m_width = pixels.width;
  m_height = pixels.height;
  std::vector<std::uint8_t> showing(static_cast<std::size_t>(m_columns) * m_rows, 0);
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      if (!isClear(pixels.at(x, y)))
        showing[static_cast<std::size_t>(y / kBlock) * m_columns + x / kBlock] = 1;
    }
  }
  m_showing.assign(static_cast<std::size_t>(m_columns + 1) * (m_rows + 1), 0);
  m_answers.resize(kAnswers);
  const auto corner = [this](int column, int row) -> std::uint32_t& {
    return m_showing[static_cast<std::size_t>(row) * (m_columns + 1) + column];
  };
  for (int row = 0; row < m_rows; ++row) {
    for (int column = 0; column < m_columns; ++column) {
      corner(column + 1, row + 1) = showing[static_cast<std::size_t>(row) * m_columns + column] +
                                    corner(column, row + 1) + corner(column + 1, row) - corner(column, row);
    }
  }
}

std::uint32_t ClearMargins::count(const Blocks& range) const {
  const auto corner = [this](int column, int row) {
    return m_showing[static_cast<std::size_t>(row) * (m_columns + 1) + column];
  };
  return corner(range.endColumn, range.endRow) - corner(range.firstColumn, range.endRow) -
         corner(range.endColumn, range.firstRow) + corner(range.firstColumn, range.firstRow);
}

ClearMargins::Blocks ClearMargins::tighten(const Blocks& range) const {
  Blocks tight = range;
  // A strip that grows from one edge never loses a block that shows, so the count turns positive
  // once, as firstOf needs. If only columns 2 to 5 of [0, 8) show, the first strip to count is the
  // one that ends with column 2.
  tight.firstColumn = firstOf(range.firstColumn, range.endColumn, [&](int column) {
    return count({range.firstColumn, range.firstRow, column + 1, range.endRow}) > 0;
  });
  // Here the strip grows from the far edge: in that example cuts 0 and 1 find nothing and cut 2
  // meets column 5, so the end is 8 - 2 = 6.
  tight.endColumn =
      range.endColumn - firstOf(0, range.endColumn - tight.firstColumn, [&](int cut) {
        return count({range.endColumn - cut - 1, range.firstRow, range.endColumn, range.endRow}) > 0;
      });
  // The rows are searched within the narrowed columns only, which loses nothing, since the columns
  // left out show nothing.
  tight.firstRow = firstOf(range.firstRow, range.endRow, [&](int row) {
    return count({tight.firstColumn, range.firstRow, tight.endColumn, row + 1}) > 0;
  });
  tight.endRow =
      range.endRow - firstOf(0, range.endRow - tight.firstRow, [&](int cut) {
        return count({tight.firstColumn, range.endRow - cut - 1, tight.endColumn, range.endRow}) > 0;
      });
  return tight;
}

Rect ClearMargins::shown(const Rect& texels) const {
  if (m_showing.empty() || texels.width <= 0 || texels.height <= 0) return texels;
  std::uint32_t hash = 0;
  for (const float side : {texels.x, texels.y, texels.width, texels.height})
    hash = (hash ^ std::bit_cast<std::uint32_t>(side)) * 0x9e3779b1u;
  // The top 7 bits of the hash choose one of 128 slots. Two pieces that share a slot replace each
  // other's answer, and comparing the whole rectangle keeps one from getting the other's.
  Answer& answer = m_answers[hash >> (32 - kAnswerBits)];
  if (answer.texels != texels) answer = {texels, find(texels)};
  return answer.shown;
}

Rect ClearMargins::find(const Rect& texels) const {
  // Smooth sampling at a point reaches the pixels on either side of it, and at the edge of the image it
  // repeats the outermost ones.
  const int left = std::clamp(static_cast<int>(std::floor(texels.x)) - 1, 0, m_width);
  // Rows count from the top, so texels.y is the upper edge and texels.top(), the greater y, the
  // lower one.
  const int top = std::clamp(static_cast<int>(std::floor(texels.y)) - 1, 0, m_height);
  const int right = std::clamp(static_cast<int>(std::ceil(texels.right())) + 1, 0, m_width);
  const int bottom = std::clamp(static_cast<int>(std::ceil(texels.top())) + 1, 0, m_height);
  // The ends round up, so that a partly reached block counts whole: pixels 7 to 21 become blocks 1
  // to 6, the end being one past the last.
  const Blocks reach{left / kBlock, top / kBlock, (right + kBlock - 1) / kBlock,
                     (bottom + kBlock - 1) / kBlock};
  // A piece wholly outside the image can leave no blocks to count.
  if (reach.endColumn <= reach.firstColumn || reach.endRow <= reach.firstRow) return texels;
  if (count(reach) == 0) return {texels.x, texels.y, 0, 0};
  // Most pieces of a sheet were trimmed when it was packed: they show something at every edge.
  const bool edgesShow =
      count({reach.firstColumn, reach.firstRow, reach.firstColumn + 1, reach.endRow}) > 0 &&
      count({reach.endColumn - 1, reach.firstRow, reach.endColumn, reach.endRow}) > 0 &&
      count({reach.firstColumn, reach.firstRow, reach.endColumn, reach.firstRow + 1}) > 0 &&
      count({reach.firstColumn, reach.endRow - 1, reach.endColumn, reach.endRow}) > 0;
  // Something shows in each outermost strip, so there is no whole block to trim and the searches
  // are spared.
  if (edgesShow) return texels;
  const Blocks tight = tighten(reach);
  // A sample that lies a pixel or more outside the blocks that show reaches none of them.
  const auto within = [](float low, float high, float from, float to) {
    const float start = std::max(low, from);
    // The end is never less than the start, so no size comes out negative.
    return std::pair{start, std::max(std::min(high, to), start)};
  };
  // Blocks 2 to 6 span pixels 8 to 24, and a pixel more on each side gives 7 to 25; a piece from 0
  // to 32 is cut to that, and one from 10 to 20 stays whole.
  const auto [x0, x1] = within(static_cast<float>(tight.firstColumn * kBlock - 1),
                               static_cast<float>(tight.endColumn * kBlock + 1), texels.x, texels.right());
  const auto [y0, y1] = within(static_cast<float>(tight.firstRow * kBlock - 1),
                               static_cast<float>(tight.endRow * kBlock + 1), texels.y, texels.top());
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace dusk
