#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/Ids.h"
#include "rules/protocol/wire/Fields.h"

namespace dusk {

// One attachment of a mail: goods, or money under its pseudo id.
struct MailReward {
  dusk::ItemId ItemId{};
  int Num = 0;
  WIRE_FIELDS(ItemId, Num)
};

// A mail's `Rewards`: a JSON array of attachments, or an object of them keyed by position from "1". Numbers
// may come as text. Attachments count up to the first missing position; an empty text has none. Throws
// wire::Error for text that is not such JSON.
std::vector<MailReward> parseMailRewards(std::string_view text);
// As an array.
std::string formatMailRewards(const std::vector<MailReward>& rewards);

}  // namespace dusk
