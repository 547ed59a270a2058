/*
 * Plays a line of text as voice-like sound: a vowel becomes two saw tones at one pitch, each with
 * its own formant as lowpass, and any other character leaves silence. A character's index fixes
 * its start, so consonants take up time just as blanks do.
 */
#include "bake/sound/Babble.h"

#include <array>

namespace dusk::bake {
namespace {

// A vowel's position here is its index into kFormants, so the two must keep the same order.
constexpr std::string_view kVowels = "aeiou";
// The two lowest resonances of the mouth for each vowel.
constexpr std::array<double, 2> kFormants[] = {{800, 1250}, {500, 1900}, {320, 2400}, {480, 850}, {340, 750}};
constexpr double kLilt[] = {1, 1.12, 0.94, 1.19, 1.05, 0.89, 1.08};
constexpr double kSyllable = 0.105;

}  // namespace

Samples babble(std::string_view line, double pitch) {
  const double endPitch = line.ends_with('?') || line.ends_with('!') ? 1.3 : 0.8;
  const std::size_t last = line.find_last_of(kVowels);
  Samples sound;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::size_t vowel = kVowels.find(line[i]);
    if (vowel == std::string_view::npos) continue;
    // In "hey" the "e" has index 1 and vowel 1, so (1 + 1) % 7 picks 0.94.
    const double hertz = pitch * kLilt[(i + vowel) % std::size(kLilt)];
    for (const double formant : kFormants[vowel]) {
      play(sound, {.wave = Wave::Saw,
                   .at = static_cast<double>(i) * kSyllable,
                   .length = kSyllable * (i == last ? 1.5 : 0.6),
                   .attack = 0.015,
                   .release = 0.035,
                   .pitch = {hertz, hertz * (i == last ? endPitch : 0.96)},
                   .lowpass = {formant * 0.7, formant},
                   .resonance = 4});
    }
  }
  return sound;
}

}  // namespace dusk::bake
