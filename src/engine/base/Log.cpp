/*
 * Passes the engine's messages to spdlog, setting up its default logger on first use.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace dusk::log {

void useStandardError() {
  constexpr const char* kName = "duskline";
  // Creating a second logger of the same name would throw.
  if (!spdlog::get(kName)) spdlog::set_default_logger(spdlog::stderr_color_mt(kName));
}

void write(Level level, std::string_view text) {
  useStandardError();
  // Indexed by Level, so the order must match its enumerators.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  spdlog::log(kLevels[static_cast<int>(level)], text);
}

}  // namespace dusk::log
