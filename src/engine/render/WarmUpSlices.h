#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace dusk {

// Shares the draws of a warm-up out over frames, each frame making those that fit in its budget of time, so
// that a loading screen goes on moving while the driver builds its code: a few milliseconds a draw from its
// disk cache, tens without. The draws come in the same order each frame, and each is made once.
class WarmUpSlices {
 public:
  // Without a budget, every draw is made in the first frame.
  explicit WarmUpSlices(std::optional<std::chrono::microseconds> budget) : m_budget(budget) {}

  void beginFrame();
  // Whether the next draw of the warm-up is to be made in this frame. A frame makes at least one.
  bool takes();
  // Whether every draw has been made, once a frame has asked for them all.
  bool done() const { return !m_putOff; }

 private:
  std::optional<std::chrono::microseconds> m_budget;
  std::chrono::steady_clock::time_point m_frameStart;
  std::size_t m_made = 0;        // from the start of the order
  std::size_t m_madeBefore = 0;  // by earlier frames
  std::size_t m_next = 0;
  bool m_putOff = false;  // this frame left a draw for the next
};

}  // namespace dusk
