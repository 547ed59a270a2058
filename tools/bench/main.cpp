/*
 * Parses the command line, then either runs one special mode or measures groups of figures and
 * prints them as a table or as JSON. The groups come from kGroups, which also supplies the names
 * that --only accepts. Everything after the parsing runs in one try block, so a standard exception
 * ends the program with a message and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "bench/Measures.h"

namespace {

using namespace dusk::bench;

const std::vector<std::pair<std::string, Figures (*)()>> kGroups{
    {"memory", measureMemory}, {"heavy", measureHeavyBattle}, {"calls", measureDrawCalls},
    {"launch", measureLaunch}, {"screens", measureScreens},   {"server", measureServer},
    {"town", measureTown}};

void printTable(const Figures& figures) {
  fmt::print("{:<18}{:>9}{:>9}\n", "", "measured", "reach");
  // The value is compared unrounded, and one equal to its reach is not missed. A figure without a
  // reach leaves that column blank.
  for (const auto& [key, value, reach] : figures) {
    fmt::print("{:<18}{:>9.2f}{:>9}{}\n", key, value, reach ? fmt::format("{}", *reach) : "",
               reach && value > *reach ? "  missed" : "");
  }
}

void printJson(const Figures& figures) {
  nlohmann::ordered_json object;
  // Keeps two decimals: 12.3456 becomes 1234.56, rounds to 1235 and is stored as 12.35. The
  // ordered object keeps the figures in the order they were measured.
  for (const Figure& figure : figures) object[figure.key] = std::round(figure.value * 100) / 100;
  fmt::print("{}\n", object.dump());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Measures the speed and memory of Duskline. Run it on an idle machine.", "bench");
  bool json = false;
  bool launch = false;
  std::string only;
  int heavyFrames = 0;
  int heavyLoad = 1;
  bool undrawn = false;
  std::string frameLog;
  std::string screenLog;
  CLI::Option* const asJson = program.add_flag("--json", json, "Print one JSON object in place of the table");
  CLI::Option* const group =
      program.add_option("--only", only, "Take one group of figures")->check(CLI::IsMember(kGroups));
  // An empty group name hides the option from the help text.
  program.add_flag(kLaunchFlag, launch)->group("");
  program
      .add_option("--draw-heavy", heavyFrames, "Draw that many frames of the heavy battle, for a profiler")
      ->check(CLI::PositiveNumber);
  program.add_option("--load", heavyLoad, "With --draw-heavy: that many times the heavy battle's crowd")
      ->check(CLI::Range(1, 16));
  program.add_flag("--undrawn", undrawn, "With --draw-heavy: only step the battle, drawing nothing");
  // A log takes the place of the figures, so asking for both is a mistake that should not pass in silence.
  program
      .add_option("--frame-log", frameLog, "Write where each timed frame of the heavy battle spent its time")
      ->excludes(asJson)
      ->excludes(group);
  program.add_option("--screen-log", screenLog, "Write how long each frame of each screen's opening took")
      ->excludes(asJson)
      ->excludes(group);
  // Returns from main here on a bad option, and also after --help.
  CLI11_PARSE(program, argc, argv);

  try {
    dusk::requireContent({});
    // The modes are tried in order and the first one asked for ends the program, so --draw-heavy
    // gives way to a log.
    if (launch) {
      launchOnce();
      return EXIT_SUCCESS;
    }
    if (!frameLog.empty()) {
      logHeavyFrames(frameLog);
      return EXIT_SUCCESS;
    }
    if (!screenLog.empty()) {
      logScreenFrames(screenLog);
      return EXIT_SUCCESS;
    }
    if (heavyFrames > 0) {
      drawHeavyFrames(heavyFrames, heavyLoad, !undrawn);
      return EXIT_SUCCESS;
    }
    Figures figures;
    for (const auto& [name, measure] : kGroups) {
      if (only.empty() || only == name) std::ranges::move(measure(), std::back_inserter(figures));
    }
    (json ? printJson : printTable)(figures);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
