/*
 * Bends linear progress into a curve. The `in` curves are written out; `out` mirrors one of them,
 * and `inOut` joins two half-size copies.
 */
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"

namespace dusk {
namespace {

float sineIn(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }

float backIn(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten per cent past the mark.
  // Ends exactly on 1 but dips below 0 first: 0.5 gives about -0.088, so whatever it drives must
  // bear values outside 0 to 1.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float out(float (*in)(float), float t) { return 1 - in(1 - t); }

float inOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float applyEase(Ease ease, float progress) {
  switch (ease) {
    case Ease::Linear: break;
    case Ease::SineIn: return sineIn(progress);
    case Ease::SineOut: return out(sineIn, progress);
    case Ease::SineInOut: return inOut(sineIn, progress);
    case Ease::BackIn: return backIn(progress);
    case Ease::BackOut: return out(backIn, progress);
    case Ease::BackInOut: return inOut(backIn, progress);
  }
  return progress;
}

}  // namespace dusk
