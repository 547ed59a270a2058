/*
 * Keeps the listed mails twice: in the order they came, and by id in a map whose entries begin as
 * summaries and are replaced when the whole mail comes.
 */
#include "screens/mail/MailLayerDataParser.h"

#include <spdlog/spdlog.h>

namespace dusk {

void MailLayerDataParser::parserMailList(const std::vector<MailRecord>& summaries) {
  m_summaries = summaries;
  m_mails.clear();
  for (const MailRecord& mail : summaries) m_mails[mail.Id] = {mail, false, {}};
}

void MailLayerDataParser::updateMailList(const MailRecord& mail) {
  const auto found = m_mails.find(mail.Id);
  // A mail deleted while its reply was on the way must not come back.
  if (found == m_mails.end()) return;
  Entry entry{mail, true, {}};
  if (mail.Type == kMailWithRewards) {
    try {
      entry.rewards = parseMailRewards(mail.Rewards.value_or(""));
    } catch (const wire::Error& error) {
      // The mail can still be read and deleted; claiming asks the server, which knows better.
      spdlog::warn("the attachments of mail {} cannot be read: {}", mail.Id, error.what());
    }
  }
  // Stored even when the rewards could not be read; they are then empty.
  found->second = std::move(entry);
}

const MailLayerDataParser::Entry* MailLayerDataParser::find(int id) const {
  const auto found = m_mails.find(id);
  return found == m_mails.end() ? nullptr : &found->second;
}

}  // namespace dusk
