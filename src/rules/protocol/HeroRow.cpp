/*
 * Converts a hero's open weapon slots to and from the comma-separated `WeaponPosi` text, in which
 * slot s is written as 100 + s.
 */
#include "rules/protocol/HeroRow.h"

#include <fmt/format.h>

#include "rules/Warn.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

std::string formatWeaponSlots(const std::vector<int>& slots) {
  std::vector<int> positions;
  for (const int slot : slots) positions.push_back(kWeaponPositionBase + slot);
  return fmt::format("{}", fmt::join(positions, ","));
}

std::vector<int> parseWeaponSlots(std::string_view text) {
  std::vector<int> slots;
  for (const int position : wire::parseIntegerList(text)) {
    // Slots start at 1, so 100 itself is refused. "101,106,107" gives slots 1 and 6 and a warning
    // for 107. Order and duplicates are kept.
    if (position > kWeaponPositionBase && position <= kWeaponPositionBase + kSlotCount) {
      slots.push_back(position - kWeaponPositionBase);
    } else {
      warnOfData("skipped WeaponPosi {}: there is no such slot", position);
    }
  }
  return slots;
}

}  // namespace dusk
