#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace dusk::bench {

template <class Work>
double millisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The time that this thread spent working, which a busy machine does not lengthen by running others.
inline double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The time that every thread of the process spent working: the game's, the server's and the rasteriser's.
inline double processMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Many measurements of one thing.
class Samples {
 public:
  void add(double value) { m_sorted.insert(std::ranges::upper_bound(m_sorted, value), value); }

  double percentile(std::size_t percent) const { return m_sorted.at((m_sorted.size() - 1) * percent / 100); }
  double median() const { return percentile(50); }
  double most() const { return percentile(100); }

 private:
  std::vector<double> m_sorted;
};

}  // namespace dusk::bench
