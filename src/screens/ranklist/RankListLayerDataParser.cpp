/*
 * Keeps one board per kind, adding each reply's rows to its end and taking the player's own line
 * from the latest reply that had rows.
 */
#include "screens/ranklist/RankListLayerDataParser.h"

#include "core/GameMgr.h"
#include "ui/controls/RankPager.h"

namespace dusk {

bool RankListLayerDataParser::parserRankDataByType(RANKLIST_TYPE kind, const GetLeaderboard::Reply& reply) {
  if (reply.List.empty()) {
    GameMgr::showAlertBar("该排行榜没有数据了");
    return false;
  }
  // Kinds count from 1 and the array from 0, so kind 1 is slot 0. `at` throws for a kind outside
  // the array.
  Board& board = m_boards.at(static_cast<std::size_t>(kind) - 1);
  // Nothing is compared with the rows already held, so a range stored twice would be listed twice.
  board.list.insert(board.list.end(), reply.List.begin(), reply.List.end());
  board.MyRank = reply.MyRank;
  board.MyScore = reply.MyScore;
  board.ifRequest = true;
  return true;
}

const RankListLayerDataParser::Board& RankListLayerDataParser::getRankDataByType(RANKLIST_TYPE kind) const {
  return m_boards.at(static_cast<std::size_t>(kind) - 1);
}

bool RankListLayerDataParser::checkIfNeedRequestRankData(int nextPage, RANKLIST_TYPE kind) const {
  return RankPager::needsRows(nextPage, static_cast<int>(getRankDataByType(kind).list.size()),
                              CELL_NUM_PER_PAGE);
}

}  // namespace dusk
