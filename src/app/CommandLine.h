#pragma once

#include <optional>
#include <string>

#include "app/Game.h"

namespace dusk {

// What a program that runs the game says of itself under --help.
struct ProgramHelp {
  std::string name;
  std::string purpose;
  std::string defaultData;
};

// Reads the arguments into `options`, which holds the defaults. If the program is to end instead, because it
// was asked for help or was given something wrong, this has said so and answers the exit code.
std::optional<int> parseCommandLine(int argc, const char* const* argv, const ProgramHelp& help,
                                    GameOptions& options);

// Throws, with one line that says what to do, unless the game's baked content is there.
void requireContent(const GameOptions& options);

}  // namespace dusk
