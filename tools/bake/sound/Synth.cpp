/*
 * Synthesises tones and works on whole buffers of samples. play runs an oscillator through
 * optional filters and an envelope and adds the result to what the buffer holds; mix, addEcho and
 * wrapAround add in the same way. Sums may therefore go beyond 1 until normalise scales the
 * finished sound.
 */
#include "bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace dusk::bake {
namespace {

constexpr double kPi = std::numbers::pi;

// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  struct Output {
    double low;
    double high;
  };

  // The tangent grows without bound towards half the sample rate, so the cutoff is held at 0.45 of
  // it, 19845 Hz.
  void tune(double cutoff, double resonance) {
    m_slope = std::tan(kPi * std::min(cutoff / kSampleRate, 0.45));
    m_damping = 1 / resonance;
  }

  // m_band and m_low carry over from sample to sample, so each signal needs a Filter of its own,
  // fed in order.
  Output pass(double input) {
    const double high =
        (input - (m_damping + m_slope) * m_band - m_low) / (1 + m_slope * (m_slope + m_damping));
    const double band = m_slope * high + m_band;
    const double low = m_slope * band + m_low;
    m_band = m_slope * high + band;
    m_low = m_slope * band + low;
    return {low, high};
  }

 private:
  double m_slope = 0, m_damping = 1, m_band = 0, m_low = 0;
};

// Halfway from 400 to 100 is 200, not 250. After the tone's length, during the release, the value
// stays at `to`. A `from` of 0 means unset and also avoids a division by zero.
double valueOf(const Glide& glide, double progress) {
  return glide.from > 0 ? glide.from * std::pow(glide.to / glide.from, std::min(progress, 1.0)) : 0;
}

// The jump is rounded off over one sample on each side; a sharp one would alias.
double saw(double phase, double step) {
  double value = 2 * phase - 1;
  if (phase < step) value += std::pow(1 - phase / step, 2);
  if (phase > 1 - step) value -= std::pow(1 + (phase - 1) / step, 2);
  return value;
}

double oscillate(Wave wave, double phase, double step, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
    // Two saws half a period apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5 =
    // -1, and at 0.75 it is 1. The rounded jumps carry over from saw.
    case Wave::Square: return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
    case Wave::Saw: return saw(phase, step);
    case Wave::Noise: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
  }
  return 0;
}

}  // namespace

std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

void play(Samples& sound, const Tone& tone) {
  constexpr std::size_t kRetuneEvery = 16;
  const std::size_t first = samplesIn(tone.at);
  const std::size_t count = samplesIn(tone.length + tone.release);
  sound.resize(std::max(sound.size(), first + count));

  // The seed comes from the tone's place in the buffer, so the same source gives the same noise on
  // every bake.
  std::minstd_rand noise(static_cast<unsigned>(first + count));
  Filter lowpass, highpass;
  double phase = 0, step = 0, level = tone.gain;
  // The factor for one sample: with a decay of 5 the level is down to 1/e after 0.2 seconds.
  const double fade = std::exp(-tone.decay / kSampleRate);
  for (std::size_t i = 0; i < count; ++i, level *= fade) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Glides, vibrato and filters are worked out anew every 16 samples, about 0.36 ms, which saves
    // a power and two tangents on the samples between.
    if (i % kRetuneEvery == 0) {
      const double progress = time / tone.length;
      const double vibrato = 1 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoRate * time);
      step = valueOf(tone.pitch, progress) * vibrato / kSampleRate;
      lowpass.tune(valueOf(tone.lowpass, progress), tone.resonance);
      highpass.tune(valueOf(tone.highpass, progress), tone.resonance);
    }
    double value = oscillate(tone.wave, phase, step, noise);
    phase = std::fmod(phase + step, 1);
    if (tone.lowpass.from > 0) value = lowpass.pass(value).low;
    if (tone.highpass.from > 0) value = highpass.pass(value).high;
    // The second factor is above 1 until the length is over and is capped there. It then falls to
    // 0 across the release: with length 0.5 and release 0.02 it is 0.5 at 0.51 seconds.
    const double envelope =
        std::min(time / tone.attack, 1.0) * std::min(1 - (time - tone.length) / tone.release, 1.0);
    sound[first + i] += static_cast<float>(value * level * envelope);
  }
}

void mix(Samples& sound, const Samples& other, double at, double gain) {
  const std::size_t first = samplesIn(at);
  sound.resize(std::max(sound.size(), first + other.size()));
  for (std::size_t i = 0; i < other.size(); ++i) sound[first + i] += static_cast<float>(other[i] * gain);
}

// Feedback must lie between 0 and 1. The sound grows by as many gaps as it takes to fall to a
// hundredth: at 0.2 the logarithms give 2.86, so 3 gaps.
void addEcho(Samples& sound, double delay, double feedback) {
  constexpr double kInaudible = 0.01;
  const std::size_t gap = samplesIn(delay);
  sound.resize(sound.size() +
               gap * static_cast<std::size_t>(std::ceil(std::log(kInaudible) / std::log(feedback))));
  // Going forwards in place, each sample read already holds the earlier echoes, which is what
  // makes the echo repeat.
  for (std::size_t i = gap; i < sound.size(); ++i) sound[i] += static_cast<float>(sound[i - gap] * feedback);
}

void muffle(Samples& sound, double cutoff) {
  Filter filter;
  filter.tune(cutoff, Tone{}.resonance);
  for (float& sample : sound) sample = static_cast<float>(filter.pass(sample).low);
}

void wrapAround(Samples& sound, std::size_t length) {
  // The remainder lets a tail longer than the loop go round more than once. `length` must be above
  // 0.
  for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

void normalise(Samples& sound, double peak) {
  float loudest = 0;
  for (const float sample : sound) loudest = std::max(loudest, std::abs(sample));
  // Silence has no level to scale from and would divide by zero.
  if (loudest == 0) return;
  for (float& sample : sound) sample *= static_cast<float>(peak / loudest);
}

}  // namespace dusk::bake
