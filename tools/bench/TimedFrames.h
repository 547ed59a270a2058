#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "bench/Run.h"
#include "engine/render/FrameSequence.h"

namespace dusk::bench {

// Where the time between two frames being shown went, in milliseconds.
struct FrameTimes {
  double interval = 0;  // all of it
  double handing = 0;   // the main thread's drawing: scenes gathered and handed over to the driver
  double stepping = 0;  // the logic of the frame after, while the pixels were drawn
  double waiting = 0;   // for the last pixels of the frame, after that
  // Of this thread in the drawing and in the step; of the whole process in the interval.
  double handingCpu = 0;
  double steppingCpu = 0;
  double processCpu = 0;
  FrameStats stats;  // of the frame that was shown
};

// The game's frames in the window's order, timed as a player sees them. The game's frame keeps its size, and
// so the pilot its renderer.
class TimedFrames {
 public:
  explicit TimedFrames(Run& run);

  // Takes a frame of `step`, and gives the times of the frame before it if it showed that one and timed it.
  std::optional<FrameTimes> take(const std::function<void()>& step);
  // Shows the frame that waits and gives its times, before work that no frame is to take in. The frame after
  // it is shown untimed.
  std::optional<FrameTimes> showWaiting();
  // Leaves out of the times this much of the step being taken, which the bench spent on work of its own.
  // The times of the processor take it in.
  void leaveOut(double milliseconds) { since().leftOut += milliseconds; }

 private:
  using Clock = std::chrono::steady_clock;
  void show();
  FrameStats record();

  Run& m_run;
  FrameSequence m_sequence;
  // What the main thread did since the last frame was shown.
  struct Since {
    Clock::time_point shown;
    double processCpu = 0;
    double handing = 0;
    double stepping = 0;
    double handingCpu = 0;
    double steppingCpu = 0;
    double leftOut = 0;
  };
  std::optional<Since> m_since;  // unset until a frame is shown after an interruption
  Since m_untimed;               // where the times go until then
  Since& since() { return m_since ? *m_since : m_untimed; }
  struct Moment {
    Clock::time_point time;
    double cpu = 0;  // of this thread
  };
  Moment m_lastDrawing;   // when the main thread last stopped drawing or waiting
  FrameStats m_recorded;  // of the frame recorded last
  FrameStats m_handed;    // of the frame handed over last
  std::optional<FrameTimes> m_shown;
};

}  // namespace dusk::bench
