#pragma once

#include <string_view>

namespace dusk::server {

// Letters, digits and Chinese characters only, at most `widest` wide, where a Chinese character counts two:
// a name is shown inside marked-up notices, and must not look blank or like another's.
bool isFitName(std::string_view name, int widest = 16);

}  // namespace dusk::server
