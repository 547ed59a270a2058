// What a player does: wait, touch and type. Places are in the scene's units, from the lower left.

#include <fmt/format.h>

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace dusk::pilot {
namespace {

constexpr Seconds kUsualPatience = 10;

Vec2 readPlace(Arguments& arguments) {
  const double x = arguments.number("an x");
  const double y = arguments.number("a y");
  arguments.end();
  return {x, y};
}

int readFinger(Pilot& pilot, Arguments& arguments, bool mustBeDown) {
  const int finger = arguments.integer("a finger's number");
  if (pilot.director().touches().isDown(finger) != mustBeDown) {
    throw Failure(fmt::format("finger {} is {} down", finger, mustBeDown ? "not" : "already"));
  }
  return finger;
}

Answer wait(Pilot& pilot, Arguments& arguments) {
  const Seconds duration = arguments.seconds();
  arguments.end();
  pilot.wait(duration);
  return {};
}

Answer until(Pilot& pilot, Arguments& arguments) {
  const Target target = arguments.target("a name or a text");
  const Seconds limit = arguments.seconds(kUsualPatience);
  arguments.end();
  if (!pilot.waitUntil([&] { return findOnScreen(target) != nullptr; }, limit)) {
    throw Failure(fmt::format("{} did not show within {} s", target.describe(), limit));
  }
  return {};
}

// Waits, as a player would, for a window that is popping up or sliding in to come to rest, and for a shield
// that lies over it for a moment, such as the one of a command on its way, to go.
void letSettle(Pilot& pilot, const Target& target) {
  constexpr Seconds kLongestEntrance = 0.5;
  std::optional<Rect> before;
  const auto isAtRest = [&] {
    const Node* node = findOnScreen(target);
    if (!node) return findBeneathCovers(target) == nullptr;
    return std::exchange(before, node->worldRect()) == node->worldRect();
  };
  pilot.waitUntil(isAtRest, kLongestEntrance);
}

Answer tap(Pilot& pilot, Arguments& arguments) {
  if (arguments.nextIsNumber()) {
    pilot.tap(readPlace(arguments));
    return {};
  }
  const Target target = arguments.target("a name, a text or a place");
  arguments.end();
  letSettle(pilot, target);
  const Node* node = findOnScreen(target);
  if (!node) throw Failure(fmt::format("{} is not on the screen", target.describe()));
  pilot.tap(*node);
  return {};
}

// Presses the middle of a widget, keeps the finger there and lets go: a talk button's "hold to speak".
Answer hold(Pilot& pilot, Arguments& arguments) {
  constexpr int kHoldingFinger = 8;
  const Target target = arguments.target("a name or a text");
  const Seconds duration = arguments.seconds();
  arguments.end();
  letSettle(pilot, target);
  const Node* node = findOnScreen(target);
  const auto rect = node ? rectOnScreen(*node) : std::nullopt;
  if (!rect) throw Failure(fmt::format("{} is not on the screen", target.describe()));
  TouchDispatcher& touches = pilot.director().touches();
  touches.down(kHoldingFinger, rect->center());
  pilot.wait(duration);
  if (touches.isDown(kHoldingFinger)) touches.up(kHoldingFinger);
  pilot.step();
  return {};
}

Answer down(Pilot& pilot, Arguments& arguments) {
  const int finger = readFinger(pilot, arguments, false);
  pilot.director().touches().down(finger, readPlace(arguments));
  pilot.step();
  return {};
}

Answer move(Pilot& pilot, Arguments& arguments) {
  const int finger = readFinger(pilot, arguments, true);
  pilot.director().touches().move(finger, readPlace(arguments));
  pilot.step();
  return {};
}

Answer up(Pilot& pilot, Arguments& arguments) {
  const int finger = readFinger(pilot, arguments, true);
  arguments.end();
  pilot.director().touches().up(finger);
  pilot.step();
  return {};
}

Answer key(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.word("a key's name");
  const std::string way = arguments.word("down or up");
  arguments.end();
  if (way != "down" && way != "up") throw Failure("expected down or up");
  Director& director = pilot.director();
  director.trap([&] { director.keyboard().key.emit(name, way == "down"); });
  pilot.step();
  return {};
}

Answer type(Pilot& pilot, Arguments& arguments) {
  const std::string text = arguments.rest("a text");
  Director& director = pilot.director();
  if (!director.keyboard().focus) throw Failure("no text field is being edited");
  director.trap([&] { director.keyboard().typed.emit(text); });
  pilot.step();
  return {};
}

}  // namespace

void addPlayerCommands(Commands& commands) {
  commands.byName.insert({{"wait", wait},
                          {"until", until},
                          {"tap", tap},
                          {"hold", hold},
                          {"down", down},
                          {"move", move},
                          {"up", up},
                          {"key", key},
                          {"type", type}});
}

}  // namespace dusk::pilot
