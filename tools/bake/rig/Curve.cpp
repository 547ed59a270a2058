/*
 * Reads a channel's words into keys and works out the value or picture at a given time. parse()
 * leaves at least one key, in strictly rising order of time, and both valueAt() and pictureAt()
 * count on that. They first shift the time by the lag, then look for the keys around it. Between
 * smooth keys runs a cubic whose slopes come from the neighbouring keys.
 */
#include "bake/rig/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace dusk::bake {
namespace {

using Ease = Curve::Ease;

Ease parseEase(const std::string& name) {
  static const std::map<std::string, Ease> kEases{{"lin", Ease::Linear},
                                                  {"in", Ease::In},
                                                  {"out", Ease::Out},
                                                  {"back", Ease::Back},
                                                  {"step", Ease::Step}};
  const auto found = kEases.find(name);
  if (found == kEases.end()) throw std::invalid_argument("unknown easing '" + name + "'");
  return found->second;
}

// Back passes its goal on the way, with about 1.09 at t = 0.5, and returns to 1. Step stays at the
// old value until the key's own time comes.
float eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Step: return 0;
    default: return t;
  }
}

// The slope through a key that never overshoots it. A curve that ends where it began is taken as a loop.
float slopeAt(const std::vector<Curve::Key>& keys, size_t index) {
  const size_t last = keys.size() - 1;
  if ((index == 0 || index == last) && keys[0].value != keys[last].value) return 0;
  const auto secant = [&](size_t i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  };
  // In a loop the first and last key are one moment, so the segment before key 0 is the last one,
  // and the segment after the last key is the first.
  const float before = secant(index == 0 ? last - 1 : index - 1);
  const float after = secant(index == last ? 0 : index);
  // Flat at a peak or valley and beside a level stretch, which also avoids dividing by zero.
  // Otherwise secants of 1 and 3 give 2.6 * 3 / 4 = 1.95; the result stays below 3 times the
  // smaller secant, the bound that keeps a cubic from overshooting.
  return before * after > 0 ? 2.6f * before * after / (before + after) : 0;
}

// Wraps round the loop: time 0.1 with lag 0.25 gives -0.15, then 0.85. Without a lag, time 1 must
// stay 1, or the end would jump back to the start.
float lagged(float time, float lag) { return lag == 0 ? time : time - lag - std::floor(time - lag); }

}  // namespace

float parseNumber(const std::string& word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    throw std::invalid_argument("'" + word + "' is not a number");
  return value;
}

Curve Curve::parse(std::span<const std::string> words, float duration, bool pictures) {
  Curve curve;
  if (!words.empty() && words.back().starts_with("lag=")) {
    curve.lag = parseNumber(words.back().substr(4));
    words = words.first(words.size() - 1);
  }
  if (words.empty()) throw std::invalid_argument("a channel needs at least one key");

  for (std::string word : words) {
    Key key;
    // Untimed keys stand by their position: three fall at 0, 0.5 and 1. A lone key is put at 0, as
    // the division would be by zero.
    key.time = words.size() == 1 ? 0 : float(curve.keys.size()) / float(words.size() - 1);
    if (const size_t colon = word.find(':'); colon != std::string::npos) {
      key.time = parseNumber(word.substr(0, colon)) / duration;
      word.erase(0, colon + 1);
    }
    if (const size_t slash = word.find('/'); slash != std::string::npos) {
      key.ease = parseEase(word.substr(slash + 1));
      word.erase(slash);
    }
    if (pictures) {
      key.picture = word;
    } else {
      key.value = parseNumber(word);
    }
    if (key.time < 0 || key.time > 1) throw std::invalid_argument("a key lies outside the animation");
    // Equal times would make valueAt() and slopeAt() divide by zero.
    if (!curve.keys.empty() && key.time <= curve.keys.back().time)
      throw std::invalid_argument("the keys are not in order of time");
    curve.keys.push_back(std::move(key));
  }
  return curve;
}

float Curve::valueAt(float time) const {
  time = lagged(time, lag);
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key &from = keys[next - 1], &to = keys[next];
  const float span = to.time - from.time, t = (time - from.time) / span;
  if (to.ease != Ease::Smooth) return std::lerp(from.value, to.value, eased(to.ease, t));
  // A cubic Hermite curve, split into the smoothstep below and what the slopes add to it. Slopes
  // are per unit of time, hence the factor `span`.
  const float bulge = t * (1 - t) * span * ((1 - t) * slopeAt(keys, next - 1) - t * slopeAt(keys, next));
  return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) + bulge;
}

const std::string& Curve::pictureAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, lagged(time, lag), {}, &Key::time);
  return (next == keys.begin() ? *next : *(next - 1)).picture;
}

}  // namespace dusk::bake
