/*
 * Turns the attributes of sound elements into Synth calls. playTones reads each <tone> child into
 * a Tone, scaled by the note it is played at, and mixes its repeats into one buffer. Numbers come
 * in through Recipe::pair, which reports malformed text against the element.
 */
#include "bake/sound/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace dusk::bake {
namespace {

constexpr std::pair<std::string_view, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                        {"triangle", Wave::Triangle},
                                                        {"square", Wave::Square},
                                                        {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise}};

// Attributes left out fall back to the defaults of Tone, apart from length, which falls back to
// the note's.
Tone readTone(const Recipe& recipe, Note note) {
  recipe.allowOnly({"wave", "at", "length", "attack", "release", "decay", "gain", "pitch", "lowpass",
                    "highpass", "resonance", "vibrato", "times", "every"});
  const std::string wave = recipe.source.required(recipe.node, "wave");
  const auto* known = std::ranges::find(kWaves, wave, &std::pair<std::string_view, Wave>::first);
  if (known == std::end(kWaves))
    recipe.source.fail(recipe.node, fmt::format("there is no wave \"{}\"", wave));

  const Tone usual;
  // A missing pitch must become a factor of 1, as the zeros from pair would bring the note's
  // frequency down to 0.
  const Glide pitch = recipe.node.attribute("pitch") ? recipe.pair("pitch") : Glide{1, 1};
  const Glide vibrato = recipe.pair("vibrato");
  const Tone tone{.wave = known->second,
                  .at = recipe.number("at", 0),
                  .length = recipe.number("length", note.length),
                  .attack = recipe.number("attack", usual.attack),
                  .release = recipe.number("release", usual.release),
                  .decay = recipe.number("decay", usual.decay),
                  .gain = recipe.number("gain", usual.gain),
                  .pitch = {pitch.from * note.hertz, pitch.to * note.hertz},
                  .lowpass = recipe.pair("lowpass"),
                  .highpass = recipe.pair("highpass"),
                  .resonance = recipe.number("resonance", usual.resonance),
                  .vibratoRate = vibrato.from,
                  .vibratoDepth = vibrato.to};
  // An explicit 0 has already failed in pair, so 0 here means that neither the tone nor the note
  // gave a length. play divides by it.
  if (tone.length == 0) recipe.source.fail(recipe.node, "a tone outside an instrument needs a length");
  return tone;
}

}  // namespace

void Recipe::allowOnly(std::initializer_list<std::string_view> attributes) const {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (std::ranges::count(attributes, attribute.name()) == 0) {
      source.fail(node, fmt::format("<{}> has no attribute \"{}\"", node.name(), attribute.name()));
    }
  }
}

// Reads through pair, so a second number is accepted and ignored.
double Recipe::number(const char* attribute, double fallback) const {
  return node.attribute(attribute) ? pair(attribute).from : fallback;
}

Glide Recipe::pair(const char* attribute) const {
  if (!node.attribute(attribute)) return {};
  std::istringstream text(node.attribute(attribute).value());
  Glide glide;
  text >> glide.from;
  glide.to = glide.from;
  // After "800" the stream is at its end and both ends of the glide are 800. After "800 400" it
  // stops at the blank and reads 400. Text left over after that, even a trailing blank, fails
  // below.
  if (!text.eof()) text >> glide.to;
  if (text.fail() || !text.eof() || glide.from <= 0 || glide.to <= 0) {
    source.fail(node, fmt::format("\"{}\" must be one or two numbers above 0", attribute));
  }
  return glide;
}

Samples playTones(const Recipe& parent, Note note) {
  Samples sound;
  for (const pugi::xml_node child : parent.node.children("tone")) {
    const Recipe recipe{parent.source, child};
    Tone tone = readTone(recipe, note);
    // With length 0.2, times 3 and no "every", the tone starts at 0, 0.2 and 0.4 seconds after its
    // "at", and each release overlaps the next start.
    for (int i = 0; i < recipe.number("times", 1); ++i) {
      play(sound, tone);
      tone.at += recipe.number("every", tone.length);
    }
  }
  return sound;
}

void applyEcho(const Recipe& recipe, Samples& sound) {
  // Without the attribute both are 0 and the sound stays as it is. A single number serves as both,
  // so "0.3" is a delay of 0.3 seconds with a feedback of 0.3.
  const auto [delay, feedback] = recipe.pair("echo");
  if (feedback >= 1) recipe.source.fail(recipe.node, "an echo's feedback must be below 1");
  if (delay > 0) addEcho(sound, delay, feedback);
}

}  // namespace dusk::bake
