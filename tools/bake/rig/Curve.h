#pragma once

#include <span>
#include <string>
#include <vector>

namespace dusk::bake {

// A value over the length of an animation. Time runs from 0 to 1, so retiming leaves a curve as it is.
struct Curve {
  // How the value travels to a key from the one before.
  enum class Ease { Smooth, Linear, In, Out, Back, Step };

  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Smooth;
    std::string picture;  // In place of a value, on a `show` channel.
  };

  // Reads words like "0 -4 0" (evenly spaced) or "0:0 .3:-20 .4:35/in lag=.5" (seconds, of `duration`).
  // Throws std::invalid_argument.
  static Curve parse(std::span<const std::string> words, float duration, bool pictures);

  float valueAt(float time) const;
  const std::string& pictureAt(float time) const;

  std::vector<Key> keys;
  float lag = 0;  // The share of a loop by which the curve runs late.
};

// Throws std::invalid_argument unless the whole word is a number.
float parseNumber(const std::string& word);

}  // namespace dusk::bake
