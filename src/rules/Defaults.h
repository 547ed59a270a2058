#pragma once

#include <filesystem>
#include <string_view>

// What the game and the server agree on unless they are told otherwise.
namespace dusk {

inline constexpr std::string_view kDefaultSignKey = "duskline";
inline constexpr int kDefaultPort = 9090;
// The game's days, weeks and months begin in this time zone, in seconds east of UTC, wherever it is played.
inline constexpr int kGameTimeZone = 8 * 3600;

// $XDG_DATA_HOME/duskline, or ~/.local/share/duskline.
std::filesystem::path defaultDataDir();

// The baked content of the build that the running program belongs to.
std::filesystem::path contentBesideProgram();

}  // namespace dusk
