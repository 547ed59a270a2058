#pragma once

#include <cstdint>
#include <memory>
#include <vector>

using cairo_t = struct _cairo;

namespace dusk::bake {

// A rectangle of pixels; y grows downward.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

// A picture in memory, in cairo's own layout: rows from the top, each pixel premultiplied 0xAARRGGBB.
class Bitmap {
 public:
  Bitmap() = default;
  // Transparent.
  Bitmap(int width, int height);

  int width() const { return m_width; }
  int height() const { return m_height; }
  const std::uint32_t* row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
  std::uint32_t* row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width; }

  // The smallest rectangle around all that is not transparent; one pixel if everything is.
  PixelRect inkBounds() const;
  Bitmap cropped(const PixelRect& rect) const;
  // Replaces the pixels under `other`, which must fit.
  void paste(const Bitmap& other, int x, int y);

  // A cairo context that paints on this bitmap, which must outlive it.
  std::shared_ptr<cairo_t> painter();
  // Paints this bitmap at (x, y) of another's painter, under that painter's transform.
  void paintOn(cairo_t* painter, double x, double y, double opacity = 1) const;

  bool operator==(const Bitmap&) const = default;

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint32_t> m_pixels;
};

}  // namespace dusk::bake
