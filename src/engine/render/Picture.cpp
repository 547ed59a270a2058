#include "engine/render/Picture.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace dusk {
namespace {

// A stretch of one axis: where it is drawn, and which texels it shows at its two ends.
struct Band {
  float from = 0;
  float to = 0;
  float texelFrom = 0;
  float texelTo = 0;

  bool isEmpty() const { return to <= from; }
  float texelAt(float place) const {
    return texelFrom + (texelTo - texelFrom) * (place - from) / (to - from);
  }
  Band within(float low, float high) const {
    const float start = std::max(from, low);
    const float end = std::min(to, high);
    return end > start ? Band{start, end, texelAt(start), texelAt(end)} : Band{};
  }
};

// One axis of a frame, counted from the image's left or top.
struct Axis {
  float size;        // untrimmed
  float offset;      // of the pixels that were kept
  float kept;        // how many they are
  float firstTexel;  // and where they lie in the texture
  float startBorder;
  float endBorder;
};

// Band `i` of three: where the texels between pixels[i] and pixels[i + 1] of the image land, between
// places[i] and places[i + 1] of a stretch `length` long from `origin`.
Band bandOf(const Axis& axis, const std::array<float, 4>& places, const std::array<float, 4>& pixels,
            std::size_t i, float origin, float length, bool reversed) {
  // Seen the other way round, place by pixel, the trimmed margin is easy to cut off. A middle without width
  // has nothing to cut: it stretches the seam between the borders.
  Band kept{pixels[i], pixels[i + 1], places[i], places[i + 1]};
  if (!kept.isEmpty()) kept = kept.within(axis.offset, axis.offset + axis.kept);
  const float shift = axis.firstTexel - axis.offset;
  return reversed ? Band{origin + length - kept.texelTo, origin + length - kept.texelFrom, kept.to + shift,
                         kept.from + shift}
                  : Band{origin + kept.texelFrom, origin + kept.texelTo, kept.from + shift, kept.to + shift};
}

// The borders and the middle, laid over `length` from `origin`. Borders shrink when they have no room.
std::array<Band, 3> layOut(const Axis& axis, float origin, float length, bool reversed) {
  const float borders = axis.startBorder + axis.endBorder;
  const float squeeze = borders > length ? length / borders : 1;
  const std::array places{0.f, axis.startBorder * squeeze, length - axis.endBorder * squeeze, length};
  const std::array pixels{0.f, axis.startBorder, axis.size - axis.endBorder, axis.size};
  return {bandOf(axis, places, pixels, 0, origin, length, reversed),
          bandOf(axis, places, pixels, 1, origin, length, reversed),
          bandOf(axis, places, pixels, 2, origin, length, reversed)};
}

// The middle band of a picture without borders, the only one with room: most pictures, such as every
// particle and glyph, are drawn so.
Band wholeOf(const Axis& axis, float origin, float length, bool reversed) {
  return bandOf(axis, {0.f, 0.f, length, length}, {0.f, 0.f, axis.size, axis.size}, 1, origin, length,
                reversed);
}

}  // namespace

Insets Picture::naturalSlice() const {
  if (frame && frame->slice) return *frame->slice;
  const Vec2 third = size().extent() / 3.f;
  return {third.x, third.y, third.x, third.y};
}

void Picture::draw(Renderer& renderer, const DrawState& state, const Rect& area, const Shader* shader) const {
  drawPart(renderer, state, area, area, shader);
}

void Picture::drawPart(Renderer& renderer, const DrawState& state, const Rect& area, const Rect& window,
                       const Shader* shader) const {
  if (!frame || state.color.a == 0 || area.width <= 0 || area.height <= 0) return;
  const Insets borders = slice.value_or(Insets{});
  const Rect& rect = frame->rect;
  const Axis across{frame->size.width, frame->offset.x, rect.width, rect.x, borders.left, borders.right};
  const Axis down{frame->size.height, frame->offset.y, rect.height, rect.y, borders.top, borders.bottom};
  const Paint paint{frame->texture.get(), shader, blend};

  const auto drawCell = [&](const Band& wholeRow, const Band& wholeColumn) {
    const Band row = wholeRow.within(window.y, window.top());
    const Band column = wholeColumn.within(window.x, window.right());
    if (row.isEmpty() || column.isEmpty()) return;
    renderer.drawQuad(
        paint, state, {column.from, row.from, column.to - column.from, row.to - row.from},
        {column.texelFrom, row.texelTo, column.texelTo - column.texelFrom, row.texelFrom - row.texelTo});
  };
  if (!slice) {
    drawCell(wholeOf(down, area.y, area.height, !flipY), wholeOf(across, area.x, area.width, flipX));
    return;
  }
  const auto columns = layOut(across, area.x, area.width, flipX);
  for (const Band& wholeRow : layOut(down, area.y, area.height, !flipY)) {
    for (const Band& wholeColumn : columns) drawCell(wholeRow, wholeColumn);
  }
}

}  // namespace dusk
