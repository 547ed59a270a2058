/*
 * Puts each list of a server reply in its display order once, as it is stored, so that readers can
 * name a row by its place until the next reply replaces the list.
 */
#include "screens/friend/FriendLayerDataParser.h"

#include <algorithm>

namespace dusk {

std::vector<FriendRecord> FriendLayerDataParser::sorted(std::vector<FriendRecord> rows) {
  // Rows equal in both `Capa` and `Level` stay in the order the server sent them.
  std::ranges::stable_sort(rows, [](const FriendRecord& a, const FriendRecord& b) {
    return std::pair(a.Capa, a.Level) > std::pair(b.Capa, b.Level);
  });
  return rows;
}

// The sentences are chosen by the turned `Ty`, whose first is that of a gift by the player.
void FriendLayerDataParser::parserGivenRecordArray(std::vector<FlowerRecord> rows) {
  for (FlowerRecord& row : rows) row.Ty = row.Ty == kFlowersGiven ? 0 : 1;
  std::ranges::stable_sort(rows, std::ranges::greater{}, &FlowerRecord::Time);
  m_givenArray = std::move(rows);
}

void FriendLayerDataParser::parserFlowerNum(int flowersUsed) {
  // Stops at 0 when more flowers were used than a day gives free.
  m_flowerNum = std::max(0, kFreeFlowersPerDay - flowersUsed);
}

const std::vector<FriendRecord>& FriendLayerDataParser::rowsOf(HANDLE_TYPE list) const {
  switch (list) {
    case HANDLE_TYPE::REQUESTLIST: return m_requestArray;
    case HANDLE_TYPE::ADD_FRIEND: return m_addFriendArray;
    default: return m_friendArray;
  }
}

}  // namespace dusk
