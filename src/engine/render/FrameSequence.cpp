/*
 * Overlaps the logic and recording of one frame with the drawing of the one before, keeping at
 * most one frame waiting to be shown.
 */
#include "engine/render/FrameSequence.h"

#include <utility>

namespace dusk {

FrameSequence::FrameSequence(Renderer& renderer, std::function<void()> show)
    : m_renderer(renderer), m_show(std::move(show)) {}

FrameStats FrameSequence::take(const std::function<void()>& step,
                               const std::function<FrameStats(Renderer&)>& draw) {
  step();
  // Without recording ahead, `draw` draws at once, so the waiting frame must be shown first; the
  // second call then does nothing.
  if (!m_renderer.recordsAhead()) showWaiting();
  const FrameStats stats = draw(m_renderer);
  showWaiting();
  m_renderer.submit();
  m_renderer.startDrawing();
  m_waiting = true;
  return stats;
}

void FrameSequence::showWaiting() {
  // Cleared first: a frame whose showing failed is not shown again.
  if (std::exchange(m_waiting, false)) m_show();
}

}  // namespace dusk
