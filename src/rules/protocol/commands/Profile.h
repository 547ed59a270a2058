#pragma once

#include <string>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

inline constexpr int kRenameGold = 50;

struct GetRandomName {
  static constexpr int kCommand = 54;
  WIRE_FIELDS()

  struct Reply {
    std::string Name;
    WIRE_FIELDS(Name)
  };
};

enum class NamingKind {
  First = 0,   // free, until the tutorial battle is over
  Rename = 1,  // takes a rename card if there is one, else gold
};

struct SetName {
  static constexpr int kCommand = 55;
  NamingKind Ty = NamingKind::First;
  std::string Name;
  WIRE_FIELDS(Ty, Name)

  struct Reply {
    int Gold = 0;
    WIRE_FIELDS(Gold)
  };
};

struct RedeemCode {
  static constexpr int kCommand = 81;
  std::string Code;
  WIRE_FIELDS(Code)

  using Reply = RewardReply;
};

}  // namespace dusk
