/*
 * Converts claimed gift levels to and from comma-separated text, and turns records and balances
 * into patches for merging.
 */
#include "rules/protocol/UserRecord.h"

#include <fmt/format.h>

#include "rules/protocol/wire/Codec.h"

namespace dusk {

wire::Value ClaimedGifts::toWire() const { return fmt::format("{}", fmt::join(*this, ",")); }

bool ClaimedGifts::fromWire(const wire::Reader& reader) {
  std::string text;
  if (!reader.read(text)) return false;
  // The set sorts and drops duplicates: 5,1,5 is written back as 1,5.
  const std::vector<int> levels = wire::parseIntegerList(text);
  *this = ClaimedGifts(levels.begin(), levels.end());
  return true;
}

void merge(UserRecord& user, const UserPatch& patch) { wire::merge(user, patch); }

// Works because both types share their field names on the wire.
UserPatch asPatch(const UserRecord& user) { return wire::decode<UserPatch>(wire::encode(user)); }

UserPatch asPatch(const Balances& balances) {
  return {.Coin = balances.Coin, .Gold = balances.Gold, .Score = balances.Score};
}

}  // namespace dusk
