#include "pilot/fight/Handling.h"

#include <cmath>
#include <numbers>
#include <random>

namespace dusk::pilot {
namespace {

// Two slow swings that never fall into step, so the drift does not repeat.
constexpr float kPeriods[] = {1.3f, 3.1f};

}  // namespace

Wander::Wander(float amplitude, unsigned seed) : m_amplitude(amplitude) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> phase(0, 2 * std::numbers::pi_v<float>);
  for (float& one : m_phases) one = phase(random);
}

float Wander::next(Seconds frame) {
  m_time += static_cast<float>(frame);
  float sum = 0;
  for (int i = 0; i < 2; ++i)
    sum += std::sin(2 * std::numbers::pi_v<float> * m_time / kPeriods[i] + m_phases[i]);
  return m_amplitude * sum / 2;
}

}  // namespace dusk::pilot
