#pragma once

#include <string>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"
#include "rules/protocol/UserRecord.h"

namespace dusk {

// Asked for when a new hero has joined, for the goods that it brought.
struct GetPack {
  static constexpr int kCommand = 53;
  WIRE_FIELDS()

  struct Reply {
    std::vector<PackRow> Pack;
    WIRE_FIELDS(Pack)
  };
};

struct GetUser {
  static constexpr int kCommand = 56;
  WIRE_FIELDS()

  struct Reply {
    UserPatch User;
    WIRE_FIELDS(User)
  };
};

// Works before login too.
struct ReportError {
  static constexpr int kCommand = 901;
  std::string Code;  // the report's text
  WIRE_FIELDS(Code)

  using Reply = EmptyReply;
};

}  // namespace dusk
