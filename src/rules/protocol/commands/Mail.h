#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/Ids.h"
#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// The `Type` of a mail whose rewards can be claimed; any other is a plain mail.
inline constexpr int kMailWithRewards = 1;

// A mail as the server sends it. A summary leaves out `Type`, `Content` and `Rewards`.
struct MailRecord {
  int Id = 0;
  std::string Title;
  std::string From;
  int Stat = 0;  // 1 once read
  std::int64_t CTime = 0;
  std::optional<int> Type;
  std::optional<std::string> Content;
  std::optional<std::string> Rewards;  // of a mail with rewards: the JSON text of a list of `MailAttachment`
  WIRE_FIELDS(Id, Title, From, Stat, CTime, Type, Content, Rewards)
};

struct MailAttachment {
  dusk::ItemId ItemId{};
  int Num = 0;
  WIRE_FIELDS(ItemId, Num)
};

// The mailbox: the summaries, newest first, and the first mail in full.
struct GetMails {
  static constexpr int kCommand = 6;
  WIRE_FIELDS()

  struct Reply {
    std::vector<MailRecord> List;
    std::optional<MailRecord> Mail;
    WIRE_FIELDS(List, Mail)
  };
};

// A mail in full; it counts as read from then on.
struct ReadMail {
  static constexpr int kCommand = 7;
  int Id = 0;
  WIRE_FIELDS(Id)

  struct Reply {
    MailRecord Mail;
    WIRE_FIELDS(Mail)
  };
};

// Any mail may be deleted, one with unclaimed attachments too.
struct DeleteMail {
  static constexpr int kCommand = 8;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = EmptyReply;
};

// Claiming grants every attachment and deletes the mail.
struct ClaimMail {
  static constexpr int kCommand = 44;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = RewardReply;
};

}  // namespace dusk
