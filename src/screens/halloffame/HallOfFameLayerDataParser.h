#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/commands/Boards.h"

namespace dusk {

// The rows of the flower hall of fame that the screen has fetched, and the player's own line.
class HallOfFameLayerDataParser {
 public:
  static constexpr int CELL_NUM_PER_PAGE = 6;
  static constexpr int kFetchSize = 30;

  struct MyInfo {
    std::optional<int> MyRank;
    std::optional<int> MyScore;
    std::optional<int> FreeFlowers;
  };

  // An empty reply is announced and stores nothing, not even the own line; answers whether rows came.
  bool parserRankListArray(const GetFlowerRanks::Reply& reply);
  const std::vector<FlowerRankRow>& getRankListArray() const { return m_rows; }
  const MyInfo& getMyInfo() const { return m_myInfo; }
  // Takes what `info` holds and keeps the rest.
  void setMyInfo(const MyInfo& info);
  // The first loaded row of the player gets the flowers; its place stays as it was loaded.
  void setRank(int uid, int flowers);
  bool checkIfNeedRequestRankData(int nextPage) const;

 private:
  std::vector<FlowerRankRow> m_rows;
  MyInfo m_myInfo;
};

}  // namespace dusk
