/*
 * Measures a name character by character, refusing it at the first unfit one.
 */
#include "server/model/Names.h"

#include <cctype>

namespace dusk::server {

bool isFitName(std::string_view name, int widest) {
  int width = 0;
  while (!name.empty()) {
    const auto lead = static_cast<unsigned char>(name.front());
    // In UTF-8, three-byte characters from U+4000 to U+9FFF begin with these bytes.
    const bool chinese = lead >= 0xE4 && lead <= 0xE9 && name.size() >= 3;
    if (!chinese && !(lead < 0x80 && (std::isalnum(lead) || lead == '_'))) return false;
    width += chinese ? 2 : 1;
    name.remove_prefix(chinese ? 3 : 1);
  }
  return width > 0 && width <= widest;
}

}  // namespace dusk::server
