#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"

namespace dusk {

// An option that only one program has, such as `--faults SEED` of the pilot.
struct ExtraOption {
  std::string name;
  std::string value;
  std::string meaning;
  // Throws std::invalid_argument, with what was expected, for a value it cannot take.
  std::function<void(const std::string&, GameOptions&)> take;
};

// What a program that runs the game says of itself under --help, and what it takes beyond the game's options.
struct ProgramHelp {
  std::string name;
  std::string purpose;
  std::string defaultData;
  std::vector<ExtraOption> extra;
};

// Reads the arguments into `options`, which holds the defaults. If the program is to end instead, because it
// was asked for help or was given something wrong, this has said so and answers the exit code.
std::optional<int> parseCommandLine(int argc, const char* const* argv, const ProgramHelp& help,
                                    GameOptions& options);

// Throws, with one line that says what to do, unless the game's baked content is there.
void requireContent(const GameOptions& options);

}  // namespace dusk
