#include <fmt/format.h>

#include <charconv>

#include "core/state/ServerClock.h"
#include "pilot/Commands.h"
#include "pilot/Pilot.h"
#include "server/Server.h"
#include "server/world/Calendar.h"

namespace dusk::pilot {
namespace {

// "+26h", "-90m", "+3d" or "+45s": a change of the clock in seconds.
std::optional<std::int64_t> parseShift(std::string_view text) {
  if (text.size() < 3 || (text.front() != '+' && text.front() != '-')) return std::nullopt;
  std::int64_t amount = 0;
  const char* end = text.data() + text.size() - 1;
  const auto [stop, error] = std::from_chars(text.data() + 1, end, amount);
  if (error != std::errc{} || stop != end) return std::nullopt;
  const std::int64_t unit = [&]() -> std::int64_t {
    switch (text.back()) {
      case 's': return 1;
      case 'm': return 60;
      case 'h': return 3600;
      case 'd': return server::Calendar::kDay;
      default: return 0;
    }
  }();
  if (unit == 0) return std::nullopt;
  return (text.front() == '-' ? -amount : amount) * unit;
}

std::string formatTime(std::int64_t moment) {
  const std::tm time = ServerClock::local(moment);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                     time.tm_hour, time.tm_min);
}

// Moves the built-in server's clock and the client's view of it together, by a shift or to a time of the
// game's time zone. The client's own clock, which its timers run on, does not jump. On a server of its own,
// which whoever runs it moves, a shift moves the client's view alone, as time passing would.
Answer clock(Pilot& pilot, Arguments& arguments) {
  const std::string text = arguments.rest("a shift such as +26h, or a time such as 2025-03-31 21:59");
  server::Server* server = pilot.game().server();
  const auto by = parseShift(text);
  if (!server) {
    if (!by) throw Failure("on another server the clock moves only by a shift, such as +5m");
    ServerClock::getInstance().shift(*by);
    return {{"time", formatTime(ServerClock::getInstance().now())}};
  }
  std::int64_t shift = 0;
  if (by) {
    shift = *by;
  } else {
    try {
      shift = server::Calendar::parse(text) - server->now();
    } catch (const std::invalid_argument& error) {
      throw Failure(error.what());
    }
  }
  server->moveClock(shift);
  ServerClock::getInstance().shift(shift);
  // The town catches up before the command answers, whatever its own thread has managed, so that what the
  // other players did by the new time is done.
  server->settleTown();
  pilot.wait(1);
  return {{"time", formatTime(server->now())}};
}

}  // namespace

void addClockCommands(Commands& commands) { commands.byName["clock"] = clock; }

}  // namespace dusk::pilot
