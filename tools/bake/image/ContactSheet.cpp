/*
 * Builds the sheet in two passes, because the height of the bitmap is known only once every
 * picture has a place. The first pass wraps pictures into rows and records position and scale; the
 * second paints captions and pictures from those records, matched by index.
 */
#include "bake/image/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

namespace dusk::bake {
namespace {

constexpr int kWidth = 1280;
constexpr int kGap = 8;
constexpr int kFontSize = 10;
constexpr double kLetterWidth = 5.6;

struct Place {
  int x, y, height;
  double scale;
};

}  // namespace

Bitmap contactSheet(const std::vector<Captioned>& pictures) {
  std::vector<Place> places;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const auto& [caption, bitmap] : pictures) {
    // A picture 2528 wide gets 1264 / 2528 = 0.5; narrower ones than 1264 are never enlarged.
    const double scale = std::min(1.0, (kWidth - 2.0 * kGap) / bitmap.width());
    const int width = static_cast<int>(std::max(bitmap.width() * scale, kLetterWidth * caption.size()));
    const int height = static_cast<int>(bitmap.height() * scale);
    // The first test keeps an item too wide for the row from wrapping when it already stands at
    // the start of one.
    if (x > kGap && x + width > kWidth - kGap) {
      x = kGap;
      y += std::exchange(rowHeight, 0);
    }
    places.push_back({x, y, height, scale});
    x += width + kGap;
    rowHeight = std::max(rowHeight, height + kFontSize + kGap);
  }

  Bitmap sheet(kWidth, y + rowHeight);
  const auto context = sheet.painter();
  cairo_t* painter = context.get();
  cairo_set_source_rgb(painter, 0.2, 0.21, 0.29);
  cairo_paint(painter);
  cairo_set_source_rgb(painter, 0.72, 0.75, 0.82);
  cairo_set_font_size(painter, kFontSize);
  for (size_t i = 0; i < pictures.size(); ++i) {
    cairo_identity_matrix(painter);
    cairo_translate(painter, places[i].x, places[i].y);
    // The caption is drawn before the scale is applied, so its letters keep their size however
    // small the picture becomes.
    cairo_move_to(painter, 0, places[i].height + kFontSize);
    cairo_show_text(painter, pictures[i].caption.c_str());
    cairo_scale(painter, places[i].scale, places[i].scale);
    pictures[i].bitmap.paintOn(painter, 0, 0);
  }
  return sheet;
}

}  // namespace dusk::bake
