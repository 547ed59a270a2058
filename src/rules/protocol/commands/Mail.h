#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// `Type` of a mail.
inline constexpr int kMailWithRewards = 1;
inline constexpr int kMailPlain = 0;

// A mail, whole or as the list summarises it (without `Type`, `Content` and `Rewards`).
struct MailRecord {
  int Id = 0;
  std::string Title;
  std::string From;
  int Stat = 0;  // 1 once read
  std::int64_t CTime = 0;
  std::optional<int> Type;
  std::optional<std::string> Content;
  // The JSON text of [{"ItemId":..,"Num":..}] or of {"1":{..},"2":{..}}; "" for none.
  std::optional<std::string> Rewards;
  WIRE_FIELDS(Id, Title, From, Stat, CTime, Type, Content, Rewards)
};

struct GetMails {
  static constexpr int kCommand = 6;
  WIRE_FIELDS()

  struct Reply {
    std::vector<MailRecord> List;    // newest first
    std::optional<MailRecord> Mail;  // the first of the list, whole
    WIRE_FIELDS(List, Mail)
  };
};

struct ReadMail {
  static constexpr int kCommand = 7;
  int Id = 0;
  WIRE_FIELDS(Id)

  struct Reply {
    MailRecord Mail;
    WIRE_FIELDS(Mail)
  };
};

struct DeleteMail {
  static constexpr int kCommand = 8;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = EmptyReply;
};

// Claiming takes every attachment and deletes the mail.
struct ClaimMail {
  static constexpr int kCommand = 44;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = RewardReply;
};

}  // namespace dusk
