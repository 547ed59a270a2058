#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

enum class FileAccess { Shared, OwnerOnly };

// The whole content of a file, or nothing if it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces a file's content through a temporary file, so that a crash leaves the old content or the new and
// never a mixture. Missing folders are made. Throws std::system_error, and then the old file is untouched.
void writeFileAtomically(const std::filesystem::path& path, std::string_view text,
                         FileAccess access = FileAccess::Shared);

}  // namespace dusk
