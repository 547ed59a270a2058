/*
 * Stores the arena replies for the screen and its tabs, and turns rank ids and win rates into
 * display text.
 */
#include "screens/pvp/PvpLayerDataParser.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/GameMgr.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "ui/controls/RankPager.h"

namespace dusk {

void PvpLayerDataParser::parserMyPlayerInfo(const ArenaPlayerInfo& info) {
  m_myPlayerInfoList = info;
  Data::getInstance().setMilitaryId(info.RankId);
}

void PvpLayerDataParser::parserOtherPlayerInfo(const std::optional<ArenaRival>& rival) {
  m_otherPlayerInfoList = rival;
}

void PvpLayerDataParser::destoryInstance() {
  m_myPlayerInfoList = {};
  m_otherPlayerInfoList.reset();
  m_rankDataArray.clear();
  m_recordDataArray.clear();
}

bool PvpLayerDataParser::parserRankDataArray(const std::vector<ArenaRankRow>& rows) {
  if (rows.empty()) {
    GameMgr::showAlertBar("没有数据了");
    return false;
  }
  // Appending keeps the earlier pages, and with them each row's index as its place in the ranking
  // as fetched.
  m_rankDataArray.insert(m_rankDataArray.end(), rows.begin(), rows.end());
  return true;
}

bool PvpLayerDataParser::checkIfNeedRequestRankData(int page) const {
  return RankPager::needsRows(page, static_cast<int>(m_rankDataArray.size()), RANK_NUM_PER_PAGE);
}

void PvpLayerDataParser::parserRecordDataArray(std::vector<ArenaRecordRow> rows) {
  // Records with the same Ctime stay in the order received, because the sort is stable.
  std::ranges::stable_sort(rows, std::ranges::greater{}, &ArenaRecordRow::Ctime);
  m_recordDataArray = std::move(rows);
}

std::string militaryRankName(int rankId) {
  if (rankId <= 0) return "";
  const MilitaryRankRow* row = tables().MilitaryRank.find(rankId);
  return row ? row->Name : "";
}

std::string winRateText(double rate) {
  // Written as a negation so that NaN also yields "0", like zero and negative rates.
  if (!(rate > 0)) return "0";
  // 0.678 becomes "67%", and a small rate such as 0.004 becomes "0%", not the bare "0".
  return fmt::format("{}%", static_cast<int>(std::floor(100 * rate)));
}

}  // namespace dusk
