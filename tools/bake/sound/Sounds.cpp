/*
 * Plans a job for each sound source, which synthesises every element in the file and writes it as
 * MP3. The element's name decides whether it goes through babble, playScore or playTones, and the
 * result is brought to its peak level just before encoding. An effect marked as distant is written
 * again in quieter, duller versions made from the same samples.
 */
#include "bake/sound/Sounds.h"

#include <fmt/format.h>

#include "bake/pipeline/Plan.h"
#include "bake/sound/Babble.h"
#include "bake/sound/Mp3.h"
#include "bake/sound/Score.h"

namespace dusk::bake {
namespace {

constexpr const char* kInstruments = "sound/instruments.xml";
// Leaves room for what MP3 adds, and for several effects at once.
constexpr double kUsualPeak = 0.45;
constexpr double kHighestPeak = 0.8;

// How an effect is heard from further off.
struct Distance {
  // Added to the name of the file: an effect "thud" also gives thud2.mp3 and thud3.mp3.
  const char* suffix;
  double cutoff;
  double loudness;
  double echoDelay;
};
constexpr Distance kDistances[] = {{"2", 2600, 0.55, 0.06}, {"3", 950, 0.25, 0.11}};
constexpr double kDistantEcho = 0.2;

// Each kind lists its own attributes, so "distant" on a tune or a speech is an error.
Samples synthesise(Job& job, const Recipe& recipe) {
  const std::string_view kind = recipe.node.name();
  if (kind == "speech") {
    recipe.allowOnly({"name", "peak", "pitch", "says"});
    return babble(recipe.source.required(recipe.node, "says"), recipe.number("pitch", 200));
  }
  if (kind == "tune") {
    recipe.allowOnly({"name", "peak", "bpm", "bars"});
    return playScore(recipe, *job.xml(kInstruments), static_cast<int>(recipe.number("bars", 16)));
  }
  if (kind != "effect") recipe.source.fail(recipe.node, "expected <effect>, <tune> or <speech>");
  recipe.allowOnly({"name", "peak", "bpm", "echo", "distant"});
  Samples sound = playTones(recipe);
  // The instruments are only asked for when there are notes. No bars are passed, so an effect's
  // notes play once and ring out.
  if (recipe.node.child("notes")) mix(sound, playScore(recipe, *job.xml(kInstruments)), 0, 1);
  applyEcho(recipe, sound);
  return sound;
}

void bakeSound(Job& job, const Recipe& recipe) {
  const std::string name = recipe.source.required(recipe.node, "name");
  const double peak = recipe.number("peak", kUsualPeak);
  if (peak > kHighestPeak)
    recipe.source.fail(recipe.node, fmt::format("a peak above {} may clip", kHighestPeak));
  // Takes its own copy, so that normalising one version leaves the samples for the next unchanged.
  // At the usual peak the version "2" reaches 0.45 * 0.55, about 0.25.
  const auto write = [&](Samples sound, std::string_view suffix, double loudness) {
    normalise(sound, peak * loudness);
    job.write(fmt::format("res/sound/{}{}.mp3", name, suffix), encodeMp3(sound));
  };

  const Samples sound = synthesise(job, recipe);
  if (sound.empty()) recipe.source.fail(recipe.node, "this sound is silent");
  write(sound, "", 1);
  if (!recipe.node.attribute("distant").as_bool()) return;
  for (const Distance& distance : kDistances) {
    Samples heard = sound;
    // The echo comes before the filter, so the repeats are muffled too.
    addEcho(heard, distance.echoDelay, kDistantEcho);
    muffle(heard, distance.cutoff);
    write(std::move(heard), distance.suffix, distance.loudness);
  }
}

}  // namespace

void planSounds(Plan& plan) {
  for (const std::string& path : plan.sources().list("sound", ".xml")) {
    // The instruments are only played by other sources and make no sound file themselves.
    if (path == kInstruments) continue;
    plan.add(path, [path](Job& job) {
      const auto source = job.xml(path);
      for (const pugi::xml_node node : source->root().children()) bakeSound(job, {*source, node});
    });
  }
}

}  // namespace dusk::bake
