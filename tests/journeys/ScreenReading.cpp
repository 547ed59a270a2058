#include "journeys/ScreenReading.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace dusk::test {

namespace {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool sharesRowWith(const Rect& other) const { return y < other.y + other.h && other.y < y + h; }
};

Rect rectOf(const wire::Value& node) {
  const auto& box = *node["rect"].as<wire::Value::Array>();
  const auto number = [&](int i) {
    if (const auto* whole = box.at(i).as<std::int64_t>()) return static_cast<double>(*whole);
    return *box.at(i).as<double>();
  };
  return {number(0), number(1), number(2), number(3)};
}

}  // namespace

void tapInRowOf(PilotProcess& player, const std::string& name, std::string_view button) {
  for (int scroll = 0; scroll < 8; ++scroll) {
    const wire::Value tree = player.run("tree");
    const auto& nodes = *tree["nodes"].as<wire::Value::Array>();
    const auto row = std::ranges::find_if(
        nodes, [&](const wire::Value& node) { return node["text"] == wire::Value(name); });
    if (row != nodes.end()) {
      const Rect place = rectOf(*row);
      for (const wire::Value& node : nodes) {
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

std::vector<std::string> textsOf(PilotProcess& player) {
  constexpr std::string_view kIndent = "\u3000";
  std::vector<std::string> texts;
  const wire::Value tree = player.run("tree");
  for (const wire::Value& node : *tree["nodes"].as<wire::Value::Array>()) {
    const auto* text = node["text"].as<std::string>();
    if (!text) continue;
    std::string_view line = *text;
    while (line.starts_with(kIndent)) line.remove_prefix(kIndent.size());
    texts.emplace_back(line);
  }
  return texts;
}

int shown(PilotProcess& player, std::string_view text) {
  return static_cast<int>(std::ranges::count(textsOf(player), text));
}

std::string textOn(PilotProcess& player, std::string_view name) {
  const wire::Value tree = player.run("tree");
  for (const wire::Value& node : *tree["nodes"].as<wire::Value::Array>()) {
    if (node["name"] != wire::Value(std::string(name))) continue;
    const auto* text = node["text"].as<std::string>();
    return text ? *text : "";
  }
  return "";
}

int countNamed(PilotProcess& player, std::string_view name) {
  const wire::Value tree = player.run("tree");
  return static_cast<int>(std::ranges::count_if(
      *tree["nodes"].as<wire::Value::Array>(),
      [&](const wire::Value& node) { return node["name"] == wire::Value(std::string(name)); }));
}

}  // namespace dusk::test
