#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace dusk::log {

void write(Level level, std::string_view text) {
  // Standard output is left to the programs: the pilot answers there.
  static const auto logger = spdlog::stderr_color_mt("duskline");
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  logger->log(kLevels[static_cast<int>(level)], text);
}

}  // namespace dusk::log
