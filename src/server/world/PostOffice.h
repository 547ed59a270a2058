#pragma once

#include <string>
#include <vector>

#include "rules/protocol/PackRow.h"
#include "rules/protocol/commands/Mail.h"

namespace dusk::server {

class Call;

// The mail that the server sends a player: news, gifts and prizes. A mail with attachments is claimed once;
// claiming it grants them and takes the mail away in the same transaction.
struct Letter {
  std::string Title;
  std::string From = "系统";
  std::string Content;
  std::vector<MailAttachment> Rewards;
};

struct StoredMail {
  MailRecord Mail;
  std::vector<MailAttachment> Rewards;
  WIRE_FIELDS(Mail, Rewards)
};

struct Mailbox {
  static constexpr const char* kRecord = "mailbox";
  std::vector<StoredMail> Mails;  // oldest first
  int LastId = 0;
  WIRE_FIELDS(Mails, LastId)
};

namespace post {

// Leaves a letter in a player's mailbox, sent now, and answers its id.
int send(Call& call, int uid, const Letter& letter);

// The sender's mailbox as the mail screen lists it: summaries newest first, and the first in full.
GetMails::Reply list(Call& call);
// The sender's mail in full, marked read; refuses an id that is not in the mailbox.
MailRecord read(Call& call, int mailId);
void remove(Call& call, int mailId);
// Grants the attachments of the sender's mail and takes it away. Refuses a mail without attachments.
RewardReply claim(Call& call, int mailId);

}  // namespace post

}  // namespace dusk::server
