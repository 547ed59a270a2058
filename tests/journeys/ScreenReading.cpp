/*
 * Reads another player's screen through the node tree that the pilot's "tree" command returns.
 * Nodes are matched by exact name or text, and rows and lists are recognised only by where the
 * rectangles lie. Each tree is a snapshot, so the functions that scroll ask for a new one after
 * every drag.
 */
#include "journeys/ScreenReading.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace dusk::test {

namespace {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  // Rows that only touch are not shared: one from 100 to 140 and one from 140 to 180 fail the
  // strict comparison.
  bool sharesRowWith(const Rect& other) const { return y < other.y + other.h && other.y < y + h; }
  bool holdsMiddleOf(const Rect& other) const {
    const double middleX = other.x + other.w / 2, middleY = other.y + other.h / 2;
    return x <= middleX && middleX <= x + w && y <= middleY && middleY <= y + h;
  }
};

Rect rectOf(const wire::Value& node) {
  const auto& box = *node["rect"].as<wire::Value::Array>();
  // A coordinate may arrive as a whole number or as a fraction, and each is read as its own type.
  const auto number = [&](int i) {
    if (const auto* whole = box.at(i).as<std::int64_t>()) return static_cast<double>(*whole);
    return *box.at(i).as<double>();
  };
  return {number(0), number(1), number(2), number(3)};
}

// The texts of the tree's nodes, in its order; with a `list`, only those drawn within it, which come after
// it. A chat row's indent of wide spaces, which leaves room for the name before it, is dropped. A node named
// `mark` reads as its name.
std::vector<std::string> textsWithin(const wire::Value& tree, std::string_view list, std::string_view mark) {
  constexpr std::string_view kIndent = "\u3000";
  const auto& nodes = *tree["nodes"].as<wire::Value::Array>();
  auto from = nodes.begin();
  std::optional<Rect> frame;
  if (!list.empty()) {
    from = std::ranges::find(nodes, wire::Value(std::string(list)),
                             [](const wire::Value& node) { return node["name"]; });
    if (from == nodes.end()) throw std::runtime_error(fmt::format("no {} shows", list));
    // Stepping past the list's own node keeps its text out of the result, since a frame always
    // holds its own middle.
    frame = rectOf(*from++);
  }
  std::vector<std::string> texts;
  for (const wire::Value& node : std::ranges::subrange(from, nodes.end())) {
    const auto* name = node["name"].as<std::string>();
    const auto* text = !mark.empty() && name && *name == mark ? name : node["text"].as<std::string>();
    // A line counts as seen once its middle is inside the frame, so one cut by the edge is either
    // read whole or left for another look.
    if (!text || (frame && !frame->holdsMiddleOf(rectOf(node)))) continue;
    std::string_view line = *text;
    while (line.starts_with(kIndent)) line.remove_prefix(kIndent.size());
    texts.emplace_back(line);
  }
  return texts;
}

}  // namespace

// Looks up to eight times, dragging the list on after each look that finds no match, and throws if
// none does. The name must be the node's whole text.
void tapInRowOf(PilotProcess& player, const std::string& name, std::string_view button) {
  for (int scroll = 0; scroll < 8; ++scroll) {
    const wire::Value tree = player.run("tree");
    const auto& nodes = *tree["nodes"].as<wire::Value::Array>();
    const auto row = std::ranges::find_if(
        nodes, [&](const wire::Value& node) { return node["text"] == wire::Value(name); });
    if (row != nodes.end()) {
      const Rect place = rectOf(*row);
      for (const wire::Value& node : nodes) {
        // The button's name repeats in every row, so the one that overlaps the named text in
        // height is meant. If the row shows without its button, the search scrolls on.
        if (node["name"] != wire::Value(std::string(button)) || !rectOf(node).sharesRowWith(place)) continue;
        const Rect target = rectOf(node);
        player.play({fmt::format("tap {} {}", target.x + target.w / 2, target.y + target.h / 2), "wait 1"});
        return;
      }
    }
    player.play({"down 1 480 150", "move 1 480 300", "move 1 480 450", "up 1", "wait 0.5"});
  }
  throw std::runtime_error(fmt::format("{} sees no row of {} with {}", player.name, name, button));
}

// Maps node names to texts for the row that holds this text. The map is empty if no such row
// shows, and a name that occurs twice keeps its first text.
std::map<std::string, std::string> rowShowing(PilotProcess& player, const std::string& text) {
  const wire::Value tree = player.run("tree");
  const auto& nodes = *tree["nodes"].as<wire::Value::Array>();
  const auto row =
      std::ranges::find_if(nodes, [&](const wire::Value& node) { return node["text"] == wire::Value(text); });
  std::map<std::string, std::string> texts;
  if (row == nodes.end()) return texts;
  const Rect place = rectOf(*row);
  for (const wire::Value& node : nodes) {
    const auto* name = node["name"].as<std::string>();
    const auto* text = node["text"].as<std::string>();
    if (name && text && rectOf(node).sharesRowWith(place)) texts.emplace(*name, *text);
  }
  return texts;
}

std::string inQuotes(std::string_view text) { return fmt::format("\"{}\"", text); }

std::vector<std::string> textsOf(PilotProcess& player) { return textsWithin(player.run("tree"), {}, {}); }

// Reads a list from its end back to its start: the first look takes what shows, then each drag
// uncovers earlier lines, which are put in front. The list should therefore stand at its end when
// this is called.
std::vector<std::string> textsOfList(PilotProcess& player, std::string_view list, std::string_view mark) {
  constexpr int kMostLooks = 30;
  const wire::Value first = player.run("tree");
  const auto& nodes = *first["nodes"].as<wire::Value::Array>();
  const auto found = std::ranges::find(nodes, wire::Value(std::string(list)),
                                       [](const wire::Value& node) { return node["name"]; });
  if (found == nodes.end()) throw std::runtime_error(fmt::format("{} shows no {}", player.name, list));
  const Rect frame = rectOf(*found);
  std::vector<std::string> texts = textsWithin(first, list, mark);
  for (int look = 1; look < kMostLooks; ++look) {
    // The finger goes down slowly, so that the lines before come into view and the list stops with it.
    const double x = frame.x + frame.w / 2;
    const auto at = [&](double height) { return fmt::format("{} {}", x, frame.y + frame.h * height); };
    player.play({"down 1 " + at(0.8), "wait 0.1", "move 1 " + at(0.6), "wait 0.1", "move 1 " + at(0.4),
                 "wait 0.1", "move 1 " + at(0.2), "wait 0.3", "up 1", "wait 0.5"});
    const std::vector<std::string> seen = textsWithin(player.run("tree"), list, mark);
    // The longest end of this look that begins what has been read so far.
    auto overlap = static_cast<std::ptrdiff_t>(std::min(seen.size(), texts.size()));
    while (overlap > 0 && !std::equal(seen.end() - overlap, seen.end(), texts.begin())) --overlap;
    // Nothing new came into view, so the start is reached. This has to precede the check for zero,
    // because an empty list overlaps by 0 of 0 lines and is a proper result.
    if (overlap == std::ssize(seen)) return texts;
    // Without a common line there may be a gap between the two looks, and joining them would hide
    // it.
    if (overlap == 0)
      throw std::runtime_error(fmt::format("{} scrolled past lines of {}", player.name, list));
    // Only the lines before the overlap are new: with c, d, e read and a, b, c seen, the overlap
    // is 1 and a, b go in front.
    texts.insert(texts.begin(), seen.begin(), seen.end() - overlap);
  }
  throw std::runtime_error(fmt::format("{} never came to the start of {}", player.name, list));
}

// Counts whole texts that are equal, not parts of longer ones.
int shown(PilotProcess& player, std::string_view text) {
  return static_cast<int>(std::ranges::count(textsOf(player), text));
}

// The first node of that name decides. An empty result means either that it has no text or that no
// such node shows.
std::string textOn(PilotProcess& player, std::string_view name) {
  const wire::Value tree = player.run("tree");
  for (const wire::Value& node : *tree["nodes"].as<wire::Value::Array>()) {
    if (node["name"] != wire::Value(std::string(name))) continue;
    const auto* text = node["text"].as<std::string>();
    return text ? *text : "";
  }
  return "";
}

}  // namespace dusk::test
