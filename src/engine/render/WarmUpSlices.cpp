/*
 * Tells draws apart by their place in the order: those below the count already made are passed
 * over, and `takes` reads the clock only once the frame has made a new draw.
 */
#include "engine/render/WarmUpSlices.h"

namespace dusk {

void WarmUpSlices::beginFrame() {
  m_frameStart = std::chrono::steady_clock::now();
  m_madeBefore = m_made;
  m_next = 0;
  m_putOff = false;
}

bool WarmUpSlices::takes() {
  const std::size_t draw = m_next++;
  if (draw < m_made) return false;
  if (!m_putOff && m_budget && m_made > m_madeBefore) {
    m_putOff = std::chrono::steady_clock::now() - m_frameStart >= *m_budget;
  }
  if (m_putOff) return false;
  ++m_made;
  return true;
}

}  // namespace dusk
