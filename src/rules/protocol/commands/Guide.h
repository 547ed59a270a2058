#pragma once

#include <array>

#include "rules/protocol/Command.h"

namespace dusk {

// The id by which the server knows each guide, in the order of the guides.
inline constexpr std::array GUIDE_TYPE{4,  8,  1001, 1002, 19, 10, 11, 12, 20, 13, 21, 14, 17, 15, 16,
                                       18, 22, 23,   24,   25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                       36, 37, 38,   39,   40, 41, 42, 43, 44, 45, 46, 47, 48};

struct ReportGuide {
  static constexpr int kCommand = 57;
  int Id = 0;  // one of GUIDE_TYPE
  WIRE_FIELDS(Id)

  using Reply = EmptyReply;
};

}  // namespace dusk
