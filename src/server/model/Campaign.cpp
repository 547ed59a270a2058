/*
 * Decides which campaign stages are open to a player and records the wins that open more. The
 * points hold one record for each stage and mode won, with the highest difficulty reached; the
 * lock check reads them and recording a win updates them.
 */
#include "server/model/Campaign.h"

#include <algorithm>
#include <tuple>

#include "rules/Stages.h"
#include "rules/tables/JsonMgr.h"

namespace dusk::server {
namespace {

// Pairs compare by Zid first and Gid second, so (1, 9) comes before (2, 1).
auto placeOf(const CopyRow& row) { return std::pair(row.Zid, row.Gid); }

bool isOf(const PointRecord& point, const CopyRow& stage) {
  return point.City == stage.City && point.Chapter == stage.Zid && point.Class == stage.Gid;
}

// Only stages of the same city are ordered, so the first stage of each city has none before it.
bool comesBefore(const CopyRow& row, const CopyRow& stage) {
  return row.City == stage.City && placeOf(row) < placeOf(stage);
}

// Scans the whole table, so its rows may be in any order. Variants of a stage share a place, and
// whichever is found first will do, as the clearing check ignores mode and difficulty.
const CopyRow* stageBefore(const JsonMgr& tables, const CopyRow& stage) {
  const CopyRow* nearest = nullptr;
  for (const CopyRow& row : tables.Copy) {
    if (comesBefore(row, stage) && (!nearest || placeOf(row) > placeOf(*nearest))) nearest = &row;
  }
  return nearest;
}

// 0 for a mode that was never won.
int bestDifficulty(const Campaign& campaign, const CopyRow& stage, int mode) {
  for (const PointRecord& point : campaign.Points) {
    if (isOf(point, stage) && point.Mode == mode) return point.Level;
  }
  return 0;
}

}  // namespace

std::optional<ErrorCode> Campaign::lockOn(const JsonMgr& tables, const CopyRow& variant) const {
  const CopyRow* before = stageBefore(tables, variant);
  if (before && !hasCleared(*before)) return ErrorCode::StageLocked;
  if (variant.Type > 1 && bestDifficulty(*this, variant, variant.Type - 1) < stage::MaxModeNum) {
    return ErrorCode::ModeLocked;
  }
  // With difficulty 1 as the best win, 2 is open and 3 is locked, as 3 > 1 + 1; a mode never won
  // opens at 1.
  if (variant.Difficulty > bestDifficulty(*this, variant, variant.Type) + 1)
    return ErrorCode::DifficultyLocked;
  return std::nullopt;
}

bool Campaign::hasCleared(const CopyRow& stage) const {
  return std::ranges::any_of(Points, [&](const PointRecord& point) { return isOf(point, stage); });
}

void Campaign::recordWin(const CopyRow& variant) {
  for (PointRecord& point : Points) {
    if (!isOf(point, variant) || point.Mode != variant.Type) continue;
    // Winning an easier variant again must not lower the record: 3 stays 3 after a win at 1.
    point.Level = std::max(point.Level, variant.Difficulty);
    return;
  }
  Points.push_back({variant.City, variant.Zid, variant.Gid, variant.Type, variant.Difficulty});
}

// The variant itself is not recorded. For mode 2, difficulty 2, its stage gets every row of mode 1
// and difficulty 1 of mode 2, while earlier stages of the city get only mode 1, difficulty 1,
// which is enough to count as cleared.
void Campaign::openUpTo(const JsonMgr& tables, const CopyRow& variant) {
  const auto rank = [](const CopyRow& row) { return std::pair(row.Type, row.Difficulty); };
  for (const CopyRow& row : tables.Copy) {
    const bool sameStage = row.City == variant.City && placeOf(row) == placeOf(variant);
    const bool needed =
        sameStage ? rank(row) < rank(variant) : comesBefore(row, variant) && rank(row) == std::pair(1, 1);
    if (needed) recordWin(row);
  }
}

}  // namespace dusk::server
