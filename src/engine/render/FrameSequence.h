#pragma once

#include <functional>

#include "engine/render/Renderer.h"

namespace dusk {

// The order in which a host takes its frames. A software rasteriser draws a frame on threads of its own, so
// the main thread meanwhile takes the next frame's logic and gathers its shapes; only then is the frame
// before shown, which waits for its last pixel, and the next one handed over to the driver. The window and
// the bench take this one order, so that the bench times the frames that a player sees: each from one frame
// being shown to the next.
class FrameSequence {
 public:
  // `show` puts the frame that was handed over last on the screen, and returns once its pixels are drawn.
  FrameSequence(Renderer& renderer, std::function<void()> show);

  // One frame: `step` takes its logic while the frame before it is drawn, and `draw` records the scene
  // (Renderer::record). The frame before is then shown, and this one submitted, which the driver starts
  // drawing at once.
  FrameStats take(const std::function<void()>& step, const std::function<FrameStats(Renderer&)>& draw);
  // Shows the frame that was handed over, if it is not shown yet: when no step is due, so that a finished
  // frame does not wait for the next one, and before the renderer is used for anything else.
  void showWaiting();
  bool waiting() const { return m_waiting; }

 private:
  Renderer& m_renderer;
  std::function<void()> m_show;
  bool m_waiting = false;
};

}  // namespace dusk
