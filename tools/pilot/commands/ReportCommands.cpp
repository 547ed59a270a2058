// What can be asked of the game without changing it.

#include <cmath>

#include "app/host/voice/VoiceBinding.h"
#include "core/state/Data.h"
#include "engine/base/ContentPaths.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk::pilot {
namespace {

using wire::Value;

Answer shot(Pilot& pilot, Arguments& arguments) {
  const std::string file = arguments.rest("a file's name");
  // Text gets its sharpest glyphs once it is seen to be at rest.
  pilot.draw();
  const FrameStats stats = pilot.draw();
  writePng(pilot.renderer().readPixels(), file);
  return {{"drawCalls", stats.drawCalls}};
}

Value describe(const Node& node, const std::string& text) {
  const auto whole = [](float value) { return static_cast<std::int64_t>(std::llround(value)); };
  const Rect rect = node.worldRect();
  Value entry;
  if (!node.name().empty()) entry.set("name", node.name());
  if (!text.empty()) entry.set("text", text);
  entry.set("rect", Value::Array{whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)});
  return entry;
}

Answer tree(Pilot&, Arguments& arguments) {
  arguments.end();
  Value::Array nodes;
  for (const Node* node : shownNodes()) {
    const std::string text = textOf(*node);
    const bool hasAnythingToSay = !node->name().empty() || !text.empty();
    if (hasAnythingToSay && rectOnScreen(*node)) nodes.push_back(describe(*node, text));
  }
  return {{"nodes", nodes}};
}

Answer state(Pilot& pilot, Arguments& arguments) {
  arguments.end();
  Answer answer;
  for (const auto& [name, read] : pilot.commands().stateFields) answer.emplace_back(name, read(pilot));
  return answer;
}

Answer sent(Pilot& pilot, Arguments& arguments) {
  arguments.end();
  Value::Array entries;
  for (const auto& [request, reply] : pilot.sent()) {
    entries.push_back(Value::Object{{"c", request.c}, {"p", request.p}, {"reply", wire::encode(reply)}});
  }
  return {{"sent", entries}};
}

// What the voice chat has played (recordings fetched from the service and begun), and what it has called
// back lately.
Value voicePlayed(Pilot& pilot) {
  const VoiceBinding* voice = pilot.game().voice();
  if (!voice) return Value();
  const auto& made = voice->callbacksMade();
  return Value::Object{{"played", voice->recordingsPlayed()},
                       {"playing", voice->isPlaying()},
                       {"made", Value::Array(made.begin(), made.end())}};
}

Value missingAssets(Pilot&) {
  const auto& names = ContentPaths::getInstance().missing();
  return Value::Array(names.begin(), names.end());
}

}  // namespace

void addReportCommands(Commands& commands) {
  commands.byName.insert({{"shot", shot}, {"tree", tree}, {"state", state}, {"sent", sent}});
  commands.stateFields.insert({
      {"status", [](Pilot&) { return wire::encode(Data::getInstance().Status); }},
      {"user", [](Pilot&) { return wire::encode(Data::getInstance().userList); }},
      {"errors", [](Pilot& pilot) { return wire::encode(pilot.errors()); }},
      {"missing", missingAssets},
      {"voice", voicePlayed},
  });
}

}  // namespace dusk::pilot
