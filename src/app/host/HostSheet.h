#pragma once

#include <functional>
#include <optional>
#include <string>

// A system dialog of the simulated phone. It lies above everything that the game shows.
namespace dusk::HostSheet {

struct Content {
  std::string title;
  std::string message;
  std::string confirm;
  std::optional<std::string> input;  // adds a field, which starts with this text and must not be left empty
};

// Gets the field's text ("" without a field), or nothing if the player cancelled.
using OnClosed = std::function<void(const std::optional<std::string>&)>;

void open(const Content& content, OnClosed onClosed);

}  // namespace dusk::HostSheet
