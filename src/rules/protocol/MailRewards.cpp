/*
 * Reads a mail's attachments from either of their two JSON shapes into one list, in order.
 */
#include "rules/protocol/MailRewards.h"

#include "rules/protocol/wire/Codec.h"

namespace dusk {

std::vector<MailAttachment> parseMailRewards(std::string_view text) {
  if (text.empty()) return {};
  const wire::Value json = wire::Value::parse(text);
  std::vector<MailAttachment> rewards;
  if (const auto* items = json.as<wire::Value::Array>()) {
    for (const wire::Value& item : *items) rewards.push_back(wire::decode<MailAttachment>(item));
  } else if (json.as<wire::Value::Object>()) {
    // An object with the keys "1", "2" and "4" gives two attachments, as the gap at "3" ends the
    // loop.
    for (int position = 1; !json[std::to_string(position)].isNull(); ++position)
      rewards.push_back(wire::decode<MailAttachment>(json[std::to_string(position)]));
  } else {
    // Valid JSON of another kind, such as a number, must not pass for a mail without attachments.
    throw wire::Error("attachments are neither a list nor a table");
  }
  return rewards;
}

}  // namespace dusk
