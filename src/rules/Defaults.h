#pragma once

#include <filesystem>
#include <string_view>

// What the game and the server agree on unless they are told otherwise.
namespace dusk {

inline constexpr std::string_view kDefaultSignKey = "duskline";
inline constexpr int kDefaultPort = 9090;

// $XDG_DATA_HOME/duskline, or ~/.local/share/duskline.
std::filesystem::path defaultDataDir();

// The baked content of the build that the running program belongs to.
std::filesystem::path contentBesideProgram();

}  // namespace dusk
