/*
 * Holds pixels that cairo draws on directly: painter() and paintOn() wrap the same memory in a
 * short-lived surface, so nothing is copied between the two. Measuring, cropping and pasting
 * bypass cairo and walk the rows themselves. They do no bounds checks, so callers must pass
 * rectangles that lie inside the bitmap.
 */
#include "bake/image/Bitmap.h"

#include <cairo.h>

#include <algorithm>

namespace dusk::bake {
namespace {

cairo_surface_t* surfaceOver(const Bitmap& bitmap) {
  // Cairo takes a mutable pointer even for a surface that it only reads.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.row(0)));
  return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                             bitmap.width() * 4);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height) {}

PixelRect Bitmap::inkBounds() const {
  // The edges start inverted so that the first inked row sets them; right and bottom are
  // exclusive. Ink in columns 3 to 5 of row 2 alone gives left 3, right 6, top 2, bottom 3, hence
  // {3, 2, 3, 1}.
  int left = m_width, right = 0, top = m_height, bottom = 0;
  for (int y = 0; y < m_height; ++y) {
    const std::uint32_t* pixels = row(y);
    int first = 0, last = m_width;
    while (first < last && pixels[first] == 0) ++first;
    // Skipping blank rows here also guarantees that the scan from the right meets a non-zero pixel
    // and stops.
    if (first == last) continue;
    while (pixels[last - 1] == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return bottom == 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(const PixelRect& rect) const {
  Bitmap part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) std::copy_n(row(rect.y + y) + rect.x, rect.width, part.row(y));
  return part;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
  for (int line = 0; line < other.height(); ++line)
    std::copy_n(other.row(line), other.width(), row(y + line) + x);
}

std::shared_ptr<cairo_t> Bitmap::painter() {
  cairo_surface_t* surface = surfaceOver(*this);
  std::shared_ptr<cairo_t> context(cairo_create(surface), cairo_destroy);
  // The context keeps its own reference, so the surface lives until the context is destroyed.
  cairo_surface_destroy(surface);
  return context;
}

void Bitmap::paintOn(cairo_t* painter, double x, double y, double opacity) const {
  cairo_surface_t* surface = surfaceOver(*this);
  cairo_save(painter);
  cairo_set_source_surface(painter, surface, x, y);
  cairo_paint_with_alpha(painter, opacity);
  cairo_restore(painter);
  cairo_surface_destroy(surface);
}

}  // namespace dusk::bake
