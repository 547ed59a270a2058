#pragma once

#include <fmt/core.h>

#include <string_view>

// The engine's log, on standard error.
namespace dusk::log {

enum class Level { Info, Warning, Error };

// Sends the whole process's log there, so that standard output is left to the pilot's answers.
void useStandardError();

void write(Level level, std::string_view text);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace dusk::log
