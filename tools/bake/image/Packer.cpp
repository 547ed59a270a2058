/*
 * Packs each picture in a cell that is one pixel larger on every side, then fills that border from
 * the picture's own edge. A nearly square width is tried first and the full side only if that
 * fails, after which the texture is trimmed to the cells in use.
 */
#include "bake/image/Packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dusk::bake {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kBorder = 1;

bool tryPack(std::vector<stbrp_rect>& cells, int width) {
  // With as many nodes as the target is wide, stb_rect_pack cannot run out of them, so failure
  // means a real lack of room.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kMaxSide, nodes.data(), width);
  return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 1;
}

void repeatEdges(Bitmap& texture, const PixelRect& rect) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    std::uint32_t* pixels = texture.row(y) + rect.x;
    pixels[-1] = pixels[0];
    pixels[rect.width] = pixels[rect.width - 1];
  }
  const auto copyRow = [&](int from, int to) {
    std::copy_n(texture.row(from) + rect.x - 1, rect.width + 2, texture.row(to) + rect.x - 1);
  };
  // The rows are copied after the side columns are filled and take in two extra pixels, which
  // fills the corners too.
  copyRow(rect.y, rect.y - 1);
  copyRow(rect.y + rect.height - 1, rect.y + rect.height);
}

}  // namespace

PackedBitmaps packBitmaps(const std::vector<Bitmap>& bitmaps) {
  std::vector<stbrp_rect> cells(bitmaps.size());
  double area = 0;
  int width = 1;
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].w = bitmaps[i].width() + 2 * kBorder;
    cells[i].h = bitmaps[i].height() + 2 * kBorder;
    area += cells[i].w * cells[i].h;
    width = std::max<int>(width, cells[i].w);
  }
  // The tenth on top leaves slack for imperfect packing: cells with a total area of 10000 start at
  // width 110. A cell wider than the limit makes both attempts fail.
  width = std::min(kMaxSide, std::max(width, static_cast<int>(std::sqrt(area) * 1.1)));
  if (!tryPack(cells, width) && !tryPack(cells, kMaxSide)) {
    throw std::runtime_error("the pictures do not fit on one texture");
  }

  int right = 1, bottom = 1;
  for (const auto& cell : cells) {
    right = std::max(right, cell.x + cell.w);
    bottom = std::max(bottom, cell.y + cell.h);
  }
  PackedBitmaps packed{Bitmap(right, bottom)};
  for (size_t i = 0; i < cells.size(); ++i) {
    // The packer leaves cells in their input order, so index i still refers to the same bitmap.
    const PixelRect rect{cells[i].x + kBorder, cells[i].y + kBorder, bitmaps[i].width(), bitmaps[i].height()};
    packed.texture.paste(bitmaps[i], rect.x, rect.y);
    repeatEdges(packed.texture, rect);
    packed.rects.push_back(rect);
  }
  return packed;
}

}  // namespace dusk::bake
