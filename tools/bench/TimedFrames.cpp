#include "bench/TimedFrames.h"

#include "bench/Samples.h"

namespace dusk::bench {

TimedFrames::TimedFrames(Run& run) : m_run(run), m_sequence(run.pilot().renderer(), [this] { show(); }) {}

std::optional<FrameTimes> TimedFrames::take(const std::function<void()>& step) {
  const auto timedStep = [&] {
    const double cpu = threadMilliseconds();
    m_leftOut = 0;
    m_waiting.stepping = millisecondsOf(step) - m_leftOut;
    m_waiting.steppingCpu = threadMilliseconds() - cpu;
  };
  const auto timedDraw = [this](Renderer&) {
    const Start start{std::chrono::steady_clock::now(), processMilliseconds()};
    const double cpu = threadMilliseconds();
    FrameTimes handed;
    handed.handing = millisecondsOf([&] { handed.stats = m_run.pilot().draw(); });
    handed.handingCpu = threadMilliseconds() - cpu;
    m_handedAt = start;
    m_waiting = handed;
    return handed.stats;
  };
  m_sequence.take(timedStep, timedDraw);
  return std::exchange(m_shown, std::nullopt);
}

std::optional<FrameTimes> TimedFrames::showWaiting() {
  m_waiting.stepping = m_waiting.steppingCpu = m_leftOut = 0;
  m_sequence.showWaiting();
  m_handedAt.reset();
  return std::exchange(m_shown, std::nullopt);
}

void TimedFrames::show() {
  m_waiting.waiting = millisecondsOf([this] { m_run.pilot().renderer().finish(); });
  if (!m_handedAt) return;
  const auto since = std::chrono::steady_clock::now() - m_handedAt->time;
  m_waiting.interval = std::chrono::duration<double, std::milli>(since).count() - m_leftOut;
  m_waiting.processCpu = processMilliseconds() - m_handedAt->processCpu;
  m_shown = m_waiting;
}

}  // namespace dusk::bench
