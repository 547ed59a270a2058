/*
 * Gathers ranking replies into one growing list and keeps the player's own line beside it.
 */
#include "screens/halloffame/HallOfFameLayerDataParser.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "ui/controls/RankPager.h"

namespace dusk {

bool HallOfFameLayerDataParser::parserRankListArray(const GetFlowerRanks::Reply& reply) {
  if (reply.List.empty()) {
    GameMgr::showAlertBar("该排行榜没有数据了");
    return false;
  }
  // Appending leaves the positions of loaded rows as they were, which the buttons of drawn cells
  // rely on.
  m_rows.insert(m_rows.end(), reply.List.begin(), reply.List.end());
  // Replaces the whole own line, absent values included, unlike `setMyInfo`.
  m_myInfo = {reply.MyRank, reply.MyScore, reply.FreeFlowers};
  return true;
}

void HallOfFameLayerDataParser::setMyInfo(const MyInfo& info) {
  if (info.MyRank) m_myInfo.MyRank = info.MyRank;
  if (info.MyScore) m_myInfo.MyScore = info.MyScore;
  if (info.FreeFlowers) m_myInfo.FreeFlowers = info.FreeFlowers;
}

void HallOfFameLayerDataParser::setRank(int uid, int flowers) {
  const auto row = std::ranges::find(m_rows, uid, &FlowerRankRow::Uid);
  // A player whose row is not loaded is passed over.
  if (row != m_rows.end()) row->Flowers = flowers;
}

bool HallOfFameLayerDataParser::checkIfNeedRequestRankData(int nextPage) const {
  return RankPager::needsRows(nextPage, static_cast<int>(m_rows.size()), CELL_NUM_PER_PAGE);
}

}  // namespace dusk
