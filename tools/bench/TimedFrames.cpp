/*
 * Splits the time between two shown frames into drawing, stepping and waiting, by wrapping the
 * callbacks that a FrameSequence runs. Both callbacks add to the record that since() picks, and
 * show() turns that record into a FrameTimes and starts the next one. The result stays in m_shown
 * until take() or showWaiting() moves it out.
 */
#include "bench/TimedFrames.h"

#include "bench/Samples.h"
#include "engine/scene/Director.h"

namespace dusk::bench {
namespace {

double millisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

TimedFrames::TimedFrames(Run& run) : m_run(run), m_sequence(run.pilot().renderer(), [this] { show(); }) {}

std::optional<FrameTimes> TimedFrames::take(const std::function<void()>& step) {
  const auto timedStep = [&] {
    const double cpu = threadMilliseconds();
    const double milliseconds = millisecondsOf(step);
    since().stepping += milliseconds;
    since().steppingCpu += threadMilliseconds() - cpu;
  };
  const auto timedDraw = [this](Renderer&) {
    const double cpu = threadMilliseconds();
    const double milliseconds = millisecondsOf([this] { m_recorded = record(); });
    since().handing += milliseconds;
    since().handingCpu += threadMilliseconds() - cpu;
    m_lastDrawing = {Clock::now(), threadMilliseconds()};
    return m_recorded;
  };
  m_sequence.take(timedStep, timedDraw);
  // What came after the drawing or the showing, whichever was last: the frame handed over to the driver.
  since().handing += millisecondsBetween(m_lastDrawing.time, Clock::now());
  since().handingCpu += threadMilliseconds() - m_lastDrawing.cpu;
  // Set only after the sequence has run, so a show() inside that call still reports the frame
  // handed over by an earlier take().
  m_handed = m_recorded;
  return std::exchange(m_shown, std::nullopt);
}

std::optional<FrameTimes> TimedFrames::showWaiting() {
  m_sequence.showWaiting();
  // Comes after the showing, which may just have set m_since; emptying it makes the next show()
  // give no times.
  m_since.reset();
  m_untimed = {};
  return std::exchange(m_shown, std::nullopt);
}

FrameStats TimedFrames::record() {
  pilot::Pilot& pilot = m_run.pilot();
  const Size frame = pilot.director().frameSize();
  return pilot.renderer().record(pilot.director().runningScene(), pilot.director().visibleSize(),
                                 {static_cast<int>(frame.width), static_cast<int>(frame.height)});
}

void TimedFrames::show() {
  const double waiting = millisecondsOf([this] { m_run.pilot().renderer().finish(); });
  const Clock::time_point now = Clock::now();
  if (m_since) {
    const Since& since = *m_since;
    // With 20 ms between showings, a step of 8 and 3 left out, the interval is 17 and the stepping
    // 5.
    m_shown = FrameTimes{.interval = millisecondsBetween(since.shown, now) - since.leftOut,
                         .handing = since.handing,
                         .stepping = since.stepping - since.leftOut,
                         .waiting = waiting,
                         .handingCpu = since.handingCpu,
                         .steppingCpu = since.steppingCpu,
                         .processCpu = processMilliseconds() - since.processCpu,
                         .stats = m_handed};
  }
  m_since = Since{.shown = now, .processCpu = processMilliseconds()};
  // Moves the mark past the wait in finish(), so that take() does not count it as handing over.
  m_lastDrawing = {now, threadMilliseconds()};
}

}  // namespace dusk::bench
