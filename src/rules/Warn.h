#pragma once

#include <fmt/core.h>

#include <string_view>

namespace dusk {

void writeWarning(std::string_view text);

// Logs bad data that the rules step over. Like the engine's log it goes to standard error.
template <class... Args>
void warnOfData(fmt::format_string<Args...> format, Args&&... args) {
  writeWarning(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace dusk
