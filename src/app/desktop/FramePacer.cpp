#include "app/desktop/FramePacer.h"

#include <algorithm>

namespace dusk {
namespace {

// After a longer stall the game goes on where it was, and does not race to catch up.
constexpr Seconds kLongestCatchUp = 0.2;
// A first step may be taken a little early. Otherwise the jitter of a 60 Hz display would give runs of none
// and two.
constexpr Seconds kEarliness = kFrameTime / 4;

}  // namespace

int FramePacer::stepsFor(Seconds elapsed) {
  m_owed += std::min(elapsed, kLongestCatchUp);
  if (m_owed < kFrameTime - kEarliness) return 0;
  const int steps = std::max(static_cast<int>(m_owed / kFrameTime), 1);
  m_owed -= steps * kFrameTime;
  return steps;
}

}  // namespace dusk
