#pragma once

#include <map>
#include <vector>

#include "rules/protocol/MailRewards.h"
#include "rules/protocol/commands/Mail.h"

namespace dusk {

// The mails that the screen has seen this visit: the list's summaries, and each mail whole once it came.
class MailLayerDataParser {
 public:
  // The kinds of mail. Only the system's has a tab, a list and a use; a friend's has none of them.
  enum class MAIL_TYPE { SYSTEM = 1, FRIEND = 2 };

  struct Entry {
    MailRecord mail;
    bool IsRequest = false;  // the whole mail is here
    std::vector<MailAttachment> rewards;
  };

  void parserMailList(const std::vector<MailRecord>& summaries);
  // Takes a whole mail of the list; one that the list lacks is passed over.
  void updateMailList(const MailRecord& mail);
  void deleteSystemMailById(int id) { m_mails.erase(id); }

  const std::map<int, Entry>& getSystemMailList() const { return m_mails; }
  const std::vector<MailRecord>& getSystemMailArray() const { return m_summaries; }
  // Null for a mail that is gone.
  const Entry* find(int id) const;

 private:
  std::vector<MailRecord> m_summaries;
  std::map<int, Entry> m_mails;
};

}  // namespace dusk
