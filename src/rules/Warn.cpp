/*
 * Sends warnings to standard error through one shared spdlog logger.
 */
#include "rules/Warn.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace dusk {

void writeWarning(std::string_view text) {
  // Static, because spdlog throws when a logger name is registered twice.
  static const auto logger = spdlog::stderr_color_mt("rules");
  logger->warn(text);
}

}  // namespace dusk
