#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace dusk {

// The game's random source: one seed gives one sequence.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_engine(seed) {}

  void seed(std::uint64_t value) { m_engine.seed(value); }

  // A whole number between the two, both included, whichever is the greater.
  int between(int a, int b) {
    return std::uniform_int_distribution(std::min(a, b), std::max(a, b))(m_engine);
  }
  // A whole number from 1 to n.
  int upTo(int n) { return between(1, std::max(n, 1)); }
  double real(double from = 0, double to = 1) {
    return from + (to - from) * std::uniform_real_distribution()(m_engine);
  }

 private:
  std::mt19937_64 m_engine;
};

}  // namespace dusk
