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
  // A login adds a field whose text is hidden, which must not be left empty either, and a box to keep it.
  bool asksSecret = false;
};

// What the player typed: "" without a field.
struct Answer {
  std::string input;
  std::string secret;
  bool keep = false;
};

// Gets the field's text ("" without a field), or nothing if the player cancelled.
using OnClosed = std::function<void(const std::optional<std::string>&)>;
using OnAnswered = std::function<void(const std::optional<Answer>&)>;

void open(const Content& content, OnClosed onClosed);
// Whether one is on the screen.
bool isOpen();
void ask(const Content& content, OnAnswered onAnswered);

}  // namespace dusk::HostSheet
