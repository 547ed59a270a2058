/*
 * Converts a weapon's fitted parts to and from their JSON text, and picks the list of goods out of
 * a reward reply.
 */
#include "rules/protocol/PackRow.h"

#include "rules/Warn.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk {

std::string formatParts(const FittedParts& parts) { return parts.empty() ? "" : wire::encode(parts).dump(); }

FittedParts parseParts(std::string_view text) {
  if (text.empty()) return {};
  FittedParts parts;
  try {
    parts = wire::decode<FittedParts>(wire::Value::parse(text));
  } catch (const wire::Error& error) {
    // The assignment did not take place, so `parts` is still empty: one malformed entry costs the
    // weapon all its parts, but the caller gets no exception.
    warnOfData("skipped a weapon's Part: {}", error.what());
  }
  std::erase_if(parts, [](const auto& entry) {
    const auto& [slot, part] = entry;
    const bool isSlot = slot >= COMPONENT_TYPE::BULLET && slot <= COMPONENT_TYPE::GUNSIGHT;
    if (!isSlot) warnOfData("skipped a weapon's Part: there is no slot {}", static_cast<int>(slot));
    // An item id of 0 or below stands for no part and is dropped without a warning.
    return !isSlot || part <= ItemId{};
  });
  return parts;
}

std::vector<PackRow> RewardReply::goods() const {
  // Presence decides, not content: an empty `Gets` still wins over a filled `Item`.
  if (Gets) return *Gets;
  return Item ? *Item : Get.value_or(std::vector<PackRow>{});
}

}  // namespace dusk
