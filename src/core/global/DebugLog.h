#pragma once

#include <string>
#include <string_view>

#include "engine/base/Log.h"

// The debug log, which only the test configuration writes.
namespace dusk {

namespace wire {
class Value;
}

inline constexpr int kDebugLogLevel = 2;

bool isDebugLogOn();

template <class... Args>
void print(fmt::format_string<Args...> format, Args&&... args) {
  if (isDebugLogOn()) log::info(format, std::forward<Args>(args)...);
}

// Writes a message one entry to a line, with its tokens blanked out.
void print_table(const wire::Value& table, std::string_view title = {});
// The text that print_table writes.
std::string dumpTable(const wire::Value& table);

}  // namespace dusk
