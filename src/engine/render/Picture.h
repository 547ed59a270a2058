#pragma once

#include <optional>

#include "engine/render/Paint.h"
#include "engine/render/SpriteFrame.h"

namespace dusk {

class Renderer;
struct DrawState;

// An image and the way to draw it. It is a plain value, for nodes that draw several images without children.
struct Picture {
  FrameRef frame;  // without one, nothing is drawn
  // When set, the picture is drawn as a nine-slice with these borders.
  std::optional<Insets> slice;
  bool flipX = false;
  bool flipY = false;
  Blend blend = Blend::Normal;

  // The image's own size.
  Size size() const { return frame ? frame->size : Size{}; }
  // The borders that the image was baked with, else a third of it on each side.
  Insets naturalSlice() const;

  // Fills `area`.
  void draw(Renderer& renderer, const DrawState& state, const Rect& area,
            const Shader* shader = nullptr) const;
  // The same, but shows only what falls inside `window`, as a bar does that is partly full.
  void drawPart(Renderer& renderer, const DrawState& state, const Rect& area, const Rect& window,
                const Shader* shader = nullptr) const;
};

}  // namespace dusk
