#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/render/Pixels.h"

namespace dusk {

// Hands out room in an image on shelves, rows of pieces side by side. A piece goes on the lowest shelf that
// takes it, so that pieces of many heights, such as a figure's clothes, fill the image rather than leave the
// room above the short ones empty. A shelf much taller than the piece is taken only once there is no room
// for another: until then the last shelf grows a little for it, or a new one opens.
class Shelves {
 public:
  explicit Shelves(PixelSize whole) : m_whole(whole) {}

  // The upper left corner of a free place. Nothing once none is left.
  std::optional<glm::ivec2> take(PixelSize size) {
    if (size.width > m_whole.width) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
      const bool fits = shelf.height >= size.height && hasRoom(shelf, size);
      if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best || wastes(best->height, size.height)) {
      if (Shelf* last = m_shelves.empty() ? nullptr : &m_shelves.back(); last && grows(*last, size)) {
        m_bottom += size.height - last->height;
        last->height = size.height;
        best = last;
      } else if (m_bottom + size.height <= m_whole.height) {
        best = &m_shelves.emplace_back(Shelf{m_bottom, size.height});
        m_bottom += size.height;
      }
    }
    if (!best) return std::nullopt;
    const glm::ivec2 corner{best->used, best->y};
    best->used += size.width;
    return corner;
  }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;  // from the left
  };

  bool hasRoom(const Shelf& shelf, PixelSize size) const { return shelf.used + size.width <= m_whole.width; }
  // Whether the last shelf may grow to the piece's height: when the pieces on it would lose no more than a
  // quarter of it, and the image has the room.
  bool grows(const Shelf& last, PixelSize size) const {
    return size.height > last.height && hasRoom(last, size) && !wastes(size.height, last.height) &&
           m_bottom + size.height - last.height <= m_whole.height;
  }
  // Whether a piece of that height would leave more than a quarter of a shelf empty.
  static bool wastes(int shelf, int piece) { return 4 * (shelf - piece) > shelf; }

  PixelSize m_whole;
  std::vector<Shelf> m_shelves;
  int m_bottom = 0;
};

}  // namespace dusk
