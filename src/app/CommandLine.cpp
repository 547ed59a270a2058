/*
 * Turns the program's arguments into changes to a GameOptions that already holds the defaults.
 * Each option is registered with a callback that converts its text and writes the result straight
 * into the caller's options while CLI11 parses. A value that a callback refuses becomes a
 * CLI::ValidationError, and parseCommandLine turns that into one line on stderr and an exit code.
 * An empty result means that the program may go on, after which requireContent can check the
 * folder that the options name.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/base/ContentPaths.h"
#include "rules/protocol/wire/Value.h"
#include "server/world/Calendar.h"

namespace dusk {
namespace {

constexpr int kUsageError = 2;

// Missing or unreadable parts count as 0, so the range check below rejects them along with sizes
// that are too small. "960x640" gives 960 and 640, while "960" has no cross, gets height 0 and is
// refused.
Size parseSize(std::string_view text) {
  constexpr int kSmallest = 160;
  constexpr int kLargest = 8192;
  const std::size_t cross = text.find('x');
  const auto width = wire::parseInteger(text.substr(0, cross)).value_or(0);
  const auto height = cross == text.npos ? 0 : wire::parseInteger(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
    throw CLI::ValidationError("--size",
                               fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
  }
  return {width, height};
}

// By name, or by the number that the server is told.
Platform parsePlatform(const std::string& text) {
  // The order is part of the contract: a name's index is cast to Platform, so "android" and "3"
  // give the same value. A new name must go where its enum value puts it.
  constexpr std::array kNames{"windows", "linux", "macos", "android", "iphone", "ipad"};
  for (std::size_t code = 0; code < kNames.size(); ++code) {
    if (text == kNames[code] || text == std::to_string(code)) return static_cast<Platform>(code);
  }
  throw CLI::ValidationError("--platform", fmt::format("expected one of {}", fmt::join(kNames, ", ")));
}

void addOptions(CLI::App& app, const ProgramHelp& help, GameOptions& options) {
  // The callbacks hold references to the options and run only within app.parse, so the options
  // must outlive the parse. The defaults in the help texts are read here, before an argument can
  // change them.
  const auto add = [&app](const char* name, const char* value, const std::string& meaning,
                          const std::function<void(const std::string&)>& take) {
    app.add_option_function<std::string>(name, take, meaning)->type_name(value);
  };
  add("--data", "DIR", "Where accounts and settings are kept (default: " + help.defaultData + ")",
      [&](const std::string& dir) { options.dataDir = dir; });
  add("--content", "DIR", "The baked content (default: that of this build)",
      [&](const std::string& dir) { options.contentDir = dir; });
  add("--server", "URL", "Play on that server, such as http://host:9090/api/, and start none",
      [&](const std::string& url) { options.serverUrl = url; });
  add("--sign-key", "KEY", "The key with which that server expects requests to be signed",
      [&](const std::string& key) { options.build.signKey = key; });
  add("--provider-key", "KEY", "The key that signs payments for that server, as its --provider-key",
      [&](const std::string& key) { options.providerKey = key; });
  add("--account", "ID", "The account to play as (default: " + options.build.desktopAccount + ")",
      [&](const std::string& id) { options.build.desktopAccount = id; });
  add("--platform", "P", "Behave as on linux, windows, macos, android, iphone or ipad",
      [&](const std::string& name) { options.build.platform = parsePlatform(name); });
  add("--size", "WxH",
      fmt::format("The window's size (default: {}x{})", options.frameSize.width, options.frameSize.height),
      [&](const std::string& size) { options.frameSize = parseSize(size); });
  add("--seed", "N", "Fixes the random numbers", [&](const std::string& text) {
    const auto seed = wire::parseInteger(text);
    if (!seed) throw CLI::ValidationError("--seed", "expected a whole number");
    options.seed = static_cast<std::uint64_t>(*seed);
  });
  add("--clock", "TIME",
      "Sets the built-in server's clock, such as \"2025-03-08 13:59\" in the game's time zone",
      [&](const std::string& text) {
        // CLI::ValidationError is a ParseError, but std::invalid_argument is not. Untranslated, it
        // would pass both handlers in parseCommandLine and reach the caller.
        try {
          options.serverClock = server::Calendar::parse(text);
        } catch (const std::invalid_argument& error) {
          throw CLI::ValidationError("--clock", error.what());
        }
      });
  for (const ExtraOption& extra : help.extra) {
    // The reference to extra points into help.extra, which must stay unchanged until parsing is
    // over.
    add(extra.name.c_str(), extra.value.c_str(), extra.meaning, [&options, &extra](const std::string& text) {
      try {
        extra.take(text, options);
      } catch (const std::invalid_argument& error) {
        throw CLI::ValidationError(extra.name, error.what());
      }
    });
  }
  app.add_flag("--debug", options.debug, "Write the debug log and show frame statistics");
  app.add_flag_callback(
      "--no-voice", [&options] { options.voice = false; },
      "Chat on the game server alone, without the voice service");
}

}  // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv, const ProgramHelp& help,
                                    GameOptions& options) {
  CLI::App app(help.purpose, help.name);
  addOptions(app, help, options);
  try {
    // Values taken before a later one fails stay in options, so they are of no use once an exit
    // code is returned.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI::Success derives from ParseError and must be caught first, or a request for help would
    // be reported as a usage error. Here exit prints the help and gives 0.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", help.name, error.what());
    return kUsageError;
  }
  return std::nullopt;
}

void requireContent(const GameOptions& options) {
  // The same fallback as in the Game's own defaults, so that the check looks at the folder the
  // game will use. The built-in server reads its tables from src/json under it.
  const auto root = options.contentDir.empty() ? ContentPaths::besideProgram() : options.contentDir;
  if (!is_directory(root / "res") || !is_directory(root / "src/json")) {
    throw std::runtime_error(fmt::format("there is no content in {}; ./play bakes it", root.string()));
  }
}

}  // namespace dusk
