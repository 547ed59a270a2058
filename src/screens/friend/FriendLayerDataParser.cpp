#include "screens/friend/FriendLayerDataParser.h"

#include <algorithm>

namespace dusk {

std::vector<FriendRow> FriendLayerDataParser::sorted(std::vector<FriendRow> rows) {
  std::ranges::stable_sort(rows, [](const FriendRow& a, const FriendRow& b) {
    return std::pair(a.Capa, a.Level) > std::pair(b.Capa, b.Level);
  });
  return rows;
}

void FriendLayerDataParser::parserGivenRecordArray(const std::vector<FlowerRecordRow>& rows) {
  m_givenArray.clear();
  for (const FlowerRecordRow& row : rows)
    m_givenArray.push_back({row.Ty == FlowerWay::Given ? 0 : 1, row.Name, row.Num, row.Time});
  std::ranges::stable_sort(m_givenArray, std::ranges::greater{}, &FlowerRecord::Time);
}

void FriendLayerDataParser::parserFlowerNum(int flowersUsed) {
  m_flowerNum = std::max(0, kFreeFlowersPerDay - flowersUsed);
}

const std::vector<FriendRow>& FriendLayerDataParser::rowsOf(HANDLE_TYPE list) const {
  switch (list) {
    case HANDLE_TYPE::REQUESTLIST: return m_requestArray;
    case HANDLE_TYPE::ADD_FRIEND: return m_addFriendArray;
    default: return m_friendArray;
  }
}

}  // namespace dusk
