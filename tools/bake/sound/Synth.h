#pragma once

#include <vector>

namespace dusk::bake {

inline constexpr int kSampleRate = 44100;

// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A value that slides, by equal ratios, over the length of a tone.
struct Glide {
  double from = 0;
  double to = 0;
};

// One oscillator with its envelope and filters. Times are in seconds, frequencies in hertz.
struct Tone {
  Wave wave = Wave::Sine;
  double at = 0;
  double length = 0;
  double attack = 0.003;
  double release = 0.02;  // follows the length
  double decay = 0;       // the level falls to 1/e this many times a second
  double gain = 1;
  Glide pitch;
  Glide lowpass;  // 0 is no filter
  Glide highpass;
  double resonance = 0.7;
  double vibratoRate = 0;
  double vibratoDepth = 0;  // as a share of the pitch
};

std::size_t samplesIn(double seconds);

// Adds the tone to the sound, which grows as needed.
void play(Samples& sound, const Tone& tone);
void mix(Samples& sound, const Samples& other, double at, double gain);

void addEcho(Samples& sound, double delay, double feedback);
void muffle(Samples& sound, double cutoff);
// Lays what rings on past `length` over the beginning, so that the sound loops without a seam.
void wrapAround(Samples& sound, std::size_t length);
void normalise(Samples& sound, double peak);

}  // namespace dusk::bake
