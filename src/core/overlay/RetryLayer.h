#pragma once

#include <functional>

#include "engine/render/ColorLayer.h"

namespace dusk {

// Covers the screen after a request has failed to get through, until the player taps the turning rings.
class RetryLayer : public ColorLayer {
 public:
  explicit RetryLayer(std::function<void()> onRetry);
};

}  // namespace dusk
