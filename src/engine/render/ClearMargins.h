#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Pixels.h"

namespace dusk {

// Where an image shows nothing, in blocks of a few pixels, so that a quad can leave out the clear margin
// around what it shows. A software renderer spends most of a frame on pixels, and it blends a clear one at
// the same cost as any other, to no effect.
class ClearMargins {
 public:
  static constexpr int kBlock = 4;

  ClearMargins() = default;
  explicit ClearMargins(const Pixels& pixels);

  // The part of `texels` (pixels from the top left, of positive size) outside of which smooth sampling meets
  // only clear pixels, those beyond its edges too; it has no area when nothing shows at all. Without clear
  // pixels, or where the image does not tell, it is `texels` itself.
  Rect shown(const Rect& texels) const;

 private:
  // Rows count from the top; the ends are one past the last.
  struct Blocks {
    int firstColumn = 0;
    int firstRow = 0;
    int endColumn = 0;
    int endRow = 0;

    bool operator==(const Blocks&) const = default;
  };
  Rect find(const Rect& texels) const;
  // How many blocks of that range hold a pixel that is not clear.
  std::uint32_t count(const Blocks& range) const;
  // The least range within `range` that holds them all.
  Blocks tighten(const Blocks& range) const;

  int m_columns = 0;
  int m_rows = 0;
  int m_width = 0;
  int m_height = 0;
  // For each corner between blocks, how many blocks above and to the left of it show something.
  std::vector<std::uint32_t> m_showing;
  // The latest answers, by a hash of the question: most quads show the same part of an image every frame,
  // and the counts of a large image lie far apart in memory.
  struct Answer {
    Rect texels;
    Rect shown;
  };
  mutable std::vector<Answer> m_answers;
};

}  // namespace dusk
