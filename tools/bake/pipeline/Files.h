#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dusk::bake {

// Throws if the file cannot be read.
std::string readFile(const std::filesystem::path& path);

// Makes the folders and replaces the file in one step, so that no reader ever sees half of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace dusk::bake
