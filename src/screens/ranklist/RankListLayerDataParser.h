#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/protocol/commands/Boards.h"

namespace dusk {

// The rows of every leaderboard that the screen has fetched, for as long as it is open. Rows are appended in
// the order they came and never sorted, replaced or removed.
class RankListLayerDataParser {
 public:
  static constexpr int CELL_NUM_PER_PAGE = 6;
  static constexpr int kFetchSize = 30;

  struct Board {
    std::vector<RankRow> list;
    bool ifRequest = false;  // a reply with rows was stored
    std::optional<int> MyRank;
    std::optional<std::int64_t> MyScore;
  };

  // An empty reply is announced and stores nothing, not even the own line; answers whether rows came.
  bool parserRankDataByType(RANKLIST_TYPE kind, const GetLeaderboard::Reply& reply);
  const Board& getRankDataByType(RANKLIST_TYPE kind) const;
  bool checkIfNeedRequestRankData(int nextPage, RANKLIST_TYPE kind) const;

 private:
  std::array<Board, kBoardKinds> m_boards;
};

}  // namespace dusk
