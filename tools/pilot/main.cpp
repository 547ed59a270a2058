#include <fmt/format.h>
#include <unistd.h>

#include <iostream>

#include "app/CommandLine.h"
#include "pilot/FaultyNetwork.h"
#include "pilot/Pilot.h"
#include "pilot/ScratchDir.h"
#include "rules/protocol/wire/Value.h"

namespace {

using namespace dusk;

constexpr const char* kPurpose =
    R"(Plays Duskline without a window, on simulated time. It reads one command a line and answers each
with one line of JSON. NAME may be a path, such as list/cell#2/buy; places count from the lower left. A NAME
or text is there only where a tap on its middle would reach it, past the dialogs, shields and masks above.

  wait S                         until NAME|"text" [S]
  tap NAME|"text"|X Y            down F X Y, move F X Y, up F
  hold NAME|"text" S
  battle STAGE [TYPE]            spawn MONSTER [N]
  fight [--novice] [S]           monkey S
  key K down|up                  type TEXT
  account LEVEL                  open SCREEN (Pack, Skill, Point ...)
  shot FILE                      tree, state, sent
  follow [S]                     clock +26h|"2025-03-31 21:59" (the built-in server's, and the client's view)
                                 on another server, a shift moves the client's view alone
  voice channels|history CHANNEL N   asks the voice service what the chat never asks (see state's voice.made)
  live HOURS [DAY] [novice] [stop]   plays as a person would, a day being DAY hours of play (2)
)";

void serve(GameOptions options) {
  // The answers keep standard output to themselves: whatever else is written there joins the log.
  std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  if (!answers) throw std::runtime_error("there is no standard output");
  dup2(STDERR_FILENO, STDOUT_FILENO);

  pilot::Pilot driver(std::move(options));
  driver.start();
  for (std::string line; std::getline(std::cin, line);) {
    fmt::print(answers, "{}\n", driver.run(line).dump());
    std::fflush(answers);
  }
}

// Puts a bad network between the game and its server.
void spoilExchanges(const std::string& text, GameOptions& options) {
  const auto seed = wire::parseInteger(text);
  if (!seed) throw std::invalid_argument("expected a whole number");
  options.wrapTransport = [seed = static_cast<std::uint64_t>(*seed)](std::unique_ptr<HttpTransport> real) {
    return std::make_unique<pilot::FaultyNetwork>(std::move(real), seed);
  };
}

}  // namespace

int main(int argc, char** argv) {
  const ProgramHelp help{
      "pilot",
      kPurpose,
      "a fresh temporary folder",
      {{"--faults", "SEED",
        "Loses, garbles or delays about a third of the exchanges with the server, by that seed",
        spoilExchanges}}};
  try {
    GameOptions options;
    if (const auto exitCode = parseCommandLine(argc, argv, help, options)) return *exitCode;
    requireContent(options);
    std::optional<pilot::ScratchDir> scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.emplace().path();
    serve(std::move(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", help.name, error.what());
    return EXIT_FAILURE;
  }
}
