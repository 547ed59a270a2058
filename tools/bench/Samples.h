#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace dusk::bench {

template <class Work>
double millisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
