/*
 * Writes numbers in a digit strip and counts a label upwards with a scheduled, repeating step.
 */
#include "ui/effects/NumberEffects.h"

#include <algorithm>
#include <cmath>

#include "core/global/Timers.h"

namespace dusk::DataHelper {
namespace {

constexpr Size kGlyph{38, 57};
constexpr Seconds kCountInterval = 0.01;

}  // namespace

Owned<AtlasText> createNumByType3(std::string text) {
  auto label = make<AtlasText>("", "resource/font/Num_Font_Type3.png", kGlyph);
  setType3Num(*label, std::move(text));
  return label;
}

void setType3Num(AtlasText& label, std::string text) {
  // The characters ':', ';' and '<' follow '9' in ASCII, as the three signs follow it in the
  // strip: "+5/9" is set as ":5<9".
  std::ranges::replace(text, '+', ':');
  std::ranges::replace(text, '-', ';');
  std::ranges::replace(text, '/', '<');
  label.setText(text);
}

void numLabelRun(AtlasText& label, std::int64_t from, std::int64_t to, Seconds duration,
                 std::function<void()> onDone) {
  const double steps = std::max(duration / kCountInterval, 1.0);
  // Rounding up lets the count end in time: 0 to 120 in 0.5 s has 50 steps of ceil(2.4) = 3 and is
  // done after 40. The minimum of 1 keeps a short count moving, and a target not above the start
  // is reached at the first tick.
  const auto step =
      std::max<std::int64_t>(std::llround(std::ceil(static_cast<double>(to - from) / steps)), 1);
  setType3Num(label, std::to_string(from));
  auto count = [&label, value = from, to, step, onDone = std::move(onDone)]() mutable {
    value = std::min(value + step, to);
    setType3Num(label, std::to_string(value));
    if (value < to) return;
    label.stopAllActions();
    if (onDone) onDone();
  };
  schedule(label, std::move(count), kCountInterval);
}

}  // namespace dusk::DataHelper
