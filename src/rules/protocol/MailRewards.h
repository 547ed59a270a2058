#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/protocol/commands/Mail.h"

namespace dusk {

// A mail's `Rewards`: a JSON array of attachments, or an object of them keyed by position from "1". Numbers
// may come as text. Attachments count up to the first missing position; an empty text has none. Throws
// wire::Error for text that is not such JSON.
std::vector<MailAttachment> parseMailRewards(std::string_view text);

}  // namespace dusk
