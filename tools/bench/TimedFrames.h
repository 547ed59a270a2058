#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "bench/Run.h"
#include "engine/render/FrameSequence.h"

namespace dusk::bench {

// Where a frame's time went, in milliseconds: from the moment the frame before it was shown to its own.
struct FrameTimes {
  double handing = 0;   // the scene over to the renderer
  double stepping = 0;  // the next frame's logic, while the pixels were drawn
  double waiting = 0;   // for the last pixels, after that
  double interval = 0;  // all of it, and what lies between
  // Of this thread in the handing over and in the step; of the whole process in the interval.
  double handingCpu = 0;
  double steppingCpu = 0;
  double processCpu = 0;
  FrameStats stats;
};

// The game's frames in the window's order, timed as a player sees them.
class TimedFrames {
 public:
  explicit TimedFrames(Run& run);

  // Takes a frame of `step`, and gives the times of the frame before it, which it showed, if that was timed.
  std::optional<FrameTimes> take(const std::function<void()>& step);
  // Shows the frame that waits, and gives its times, without a step meanwhile. Before other work, which
  // no frame's times take in: the next frame is handed over untimed, and the one after it is timed again.
  std::optional<FrameTimes> showWaiting();
  // Leaves out of the times of the frame that waits this much of the step being taken, which the bench spent
  // on work of its own. The times of the processor take it in.
  void leaveOut(double milliseconds) { m_leftOut += milliseconds; }

 private:
  void show();

  Run& m_run;
  FrameSequence m_sequence;
  // Of the frame handed over last, and so waiting to be shown: when its handing over began.
  struct Start {
    std::chrono::steady_clock::time_point time;
    double processCpu = 0;
  };
  std::optional<Start> m_handedAt;
  FrameTimes m_waiting;
  double m_leftOut = 0;
  std::optional<FrameTimes> m_shown;
};

}  // namespace dusk::bench
