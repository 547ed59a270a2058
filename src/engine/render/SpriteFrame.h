#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace dusk {

// The borders of a nine-slice image, which keep their size when it is stretched.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

// One image: a whole texture, or a part of a sheet whose clear margin may have been trimmed off.
struct SpriteFrame {
  std::string name;
  TextureRef texture;
  Rect rect;          // in the texture, from its top left
  Size size;          // untrimmed
  Vec2 offset{0, 0};  // of `rect` in the untrimmed image, from its top left
  std::optional<Insets> slice;
};

// A counted reference, which keeps the texture too: a sprite survives the unloading of its sheet.
using FrameRef = std::shared_ptr<const SpriteFrame>;

FrameRef wholeFrame(TextureRef texture, std::string name = {}, std::optional<Insets> slice = {});

}  // namespace dusk
