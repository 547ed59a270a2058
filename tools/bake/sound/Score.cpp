/*
 * Reads note lists written as text and plays them on instruments from another source. Each <notes>
 * element is parsed into strokes measured in steps, its strokes are synthesised through playTones
 * and mixed at their times, and playScore lays all the lists over each other from time 0. Steps
 * become seconds only when the notes are played.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace dusk::bake {
namespace {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;

// Both times count steps, and `step` counts from the beginning of the list. The notes of a chord
// are strokes with the same step.
struct Stroke {
  int step;
  int steps;
  double hertz;
};

struct NoteList {
  std::vector<Stroke> strokes;
  int steps = 0;
};

// "A4" is 440 Hz, and "x", a drum's stroke, is 1.
double hertzOf(const Recipe& recipe, const std::string& name) {
  if (name == "x") return 1;
  static const std::regex kNote("([A-G])([#b]?)([0-8])");
  std::smatch match;
  if (!std::regex_match(name, match, kNote))
    recipe.source.fail(recipe.node, fmt::format("\"{}\" is not a note", name));
  // Octaves begin at C, so C to G lie below the A of the same octave. "C4" is -9 semitones, about
  // 261.6 Hz.
  constexpr int kSemitonesFromA[] = {0, 2, -9, -7, -5, -4, -2};
  const int accidental = (match[2] == "#") - (match[2] == "b");
  const int semitones = kSemitonesFromA[name[0] - 'A'] + accidental + 12 * (std::stoi(match[3]) - 4);
  return 440 * std::exp2(semitones / 12.0);
}

// Words such as "C4", "C4+E4:8" (a chord of eight steps), "-:2" (a rest) and "|" (a bar line).
NoteList readNotes(const Recipe& recipe) {
  NoteList list;
  std::istringstream words(recipe.node.text().get());
  for (std::string word; words >> word;) {
    // A bar line only checks the count: it must fall on a multiple of 16 steps and adds no time.
    if (word == "|") {
      if (list.steps % kStepsPerBar == 0) continue;
      recipe.source.fail(recipe.node, fmt::format("the bar line after step {} ends no bar", list.steps));
    }
    const std::size_t colon = word.find(':');
    // atoi gives 0 for text that is no number, which the next check turns into an error.
    const int steps = colon == std::string::npos ? static_cast<int>(recipe.number("steps", 1))
                                                 : std::atoi(word.c_str() + colon + 1);
    if (steps < 1) recipe.source.fail(recipe.node, fmt::format("\"{}\" has no length", word));
    std::istringstream chord(word.substr(0, colon));
    for (std::string name; std::getline(chord, name, '+');) {
      // A rest adds no stroke, but its steps still move the list on.
      if (name != "-") list.strokes.push_back({list.steps, steps, hertzOf(recipe, name)});
    }
    list.steps += steps;
  }
  return list;
}

Samples playNotes(const Recipe& recipe, const XmlSource& instruments, double stepTime, int bars) {
  recipe.allowOnly({"on", "gain", "steps", "echo"});
  const std::string id = recipe.source.required(recipe.node, "on");
  const Recipe instrument{instruments,
                          instruments.root().find_child_by_attribute("instrument", "id", id.c_str())};
  if (!instrument.node) recipe.source.fail(recipe.node, fmt::format("there is no instrument \"{}\"", id));

  const NoteList list = readNotes(recipe);
  // With 2 bars the total is 32 steps, so a list of 8 plays four times and one of 12 fails.
  // Without bars the list plays once.
  const int total = bars > 0 ? bars * kStepsPerBar : list.steps;
  // An empty list has to fail here, as it would divide by zero and the loop below would never
  // advance.
  if (list.steps == 0 || total % list.steps != 0) {
    recipe.source.fail(recipe.node, fmt::format("{} steps do not repeat evenly in {}", list.steps, total));
  }

  Samples sound;
  // Each pair of pitch and length is synthesised once and then mixed in wherever it recurs.
  std::map<std::pair<double, int>, Samples> played;
  for (int start = 0; start < total; start += list.steps) {
    for (const Stroke& stroke : list.strokes) {
      Samples& note = played[{stroke.hertz, stroke.steps}];
      if (note.empty()) note = playTones(instrument, {stroke.hertz, stroke.steps * stepTime});
      mix(sound, note, (start + stroke.step) * stepTime, recipe.number("gain", 1));
    }
  }
  applyEcho(recipe, sound);
  return sound;
}

}  // namespace

Samples playScore(const Recipe& parent, const XmlSource& instruments, int bars) {
  const double stepTime = 60 / parent.number("bpm", 120) / kStepsPerBeat;
  Samples sound;
  for (const pugi::xml_node notes : parent.node.children("notes")) {
    mix(sound, playNotes({parent.source, notes}, instruments, stepTime, bars), 0, 1);
  }
  // At 120 bpm a step is 0.125 seconds, so 16 bars are cut to 32 seconds and the notes still
  // ringing are added to the start.
  if (bars > 0) wrapAround(sound, samplesIn(bars * kStepsPerBar * stepTime));
  return sound;
}

}  // namespace dusk::bake
