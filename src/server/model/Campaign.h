#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/ErrorCode.h"
#include "rules/protocol/Progress.h"

namespace dusk {
class JsonMgr;
struct CopyRow;
}  // namespace dusk

namespace dusk::server {

// The campaign stages that a player has cleared. A stage opens with the one before it, a difficulty with the
// one below it, and a mode with the last difficulty of the mode before.
struct Campaign {
  static constexpr const char* kRecord = "campaign";

  std::vector<PointRecord> Points;
  WIRE_FIELDS(Points)

  // Why a variant of a stage is still closed; nothing if it is open.
  std::optional<ErrorCode> lockOn(const JsonMgr& tables, const CopyRow& variant) const;
  // In any mode.
  bool hasCleared(const CopyRow& stage) const;
  void recordWin(const CopyRow& variant);
  // For tools and tests: records the wins that lead to a variant.
  void openUpTo(const JsonMgr& tables, const CopyRow& variant);
};

}  // namespace dusk::server
