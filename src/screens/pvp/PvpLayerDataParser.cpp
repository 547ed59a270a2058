#include "screens/pvp/PvpLayerDataParser.h"

#include <fmt/format.h>
#include <cmath>

#include "core/state/Data.h"
#include "core/state/Tables.h"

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
}

std::string militaryRankName(int rankId) {
  if (rankId <= 0) return "";
  const MilitaryRankRow* row = tables().MilitaryRank.find(rankId);
  return row ? row->Name : "";
}

std::string winRateText(double rate) {
  if (!(rate > 0)) return "0";
  return fmt::format("{}%", static_cast<int>(std::floor(100 * rate)));
}

}  // namespace dusk
