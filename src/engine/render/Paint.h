#pragma once

#include "engine/base/Geometry.h"

namespace dusk {

class Shader;
class Texture;

enum class Blend { Normal, Additive };

// What a shape is filled with. Without a texture it is the plain colour; without a shader, the usual one.
struct Paint {
  Texture* texture = nullptr;
  const Shader* shader = nullptr;
  Blend blend = Blend::Normal;
};

struct Vertex {
  Vec2 position{0, 0};
  Vec2 texel{0, 0};  // in texture pixels from the top left
};

}  // namespace dusk
