#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/protocol/commands/Friends.h"

namespace dusk {

// A flower record seen from the player's side. `Ty` picks the sentence: the server's way turned over.
struct FlowerRecord {
  int Ty = 0;  // 0 the player gave, 1 the player received
  std::string Name;
  int Num = 0;
  std::int64_t Time = 0;
};

// What the friends screen holds of the server's lists between replies. Each list is that of the latest reply
// of its command; rows are never removed from it, so a row's place stays the tag of its buttons.
class FriendLayerDataParser {
 public:
  enum class HANDLE_TYPE { FRIENDLIST = 1, GIVEN_RECORD = 2, REQUESTLIST = 3, ADD_FRIEND = 4 };

  // Strongest first, then the highest level.
  void parserFriendArray(std::vector<FriendRow> rows) { m_friendArray = sorted(std::move(rows)); }
  void parserRequestArray(std::vector<FriendRow> rows) { m_requestArray = sorted(std::move(rows)); }
  void parserAddFriendArray(std::vector<FriendRow> rows) { m_addFriendArray = sorted(std::move(rows)); }
  // Newest first.
  void parserGivenRecordArray(const std::vector<FlowerRecordRow>& rows);
  void parserFlowerNum(int flowersUsed);

  const std::vector<FriendRow>& getFriendArray() const { return m_friendArray; }
  const std::vector<FriendRow>& getRequestArray() const { return m_requestArray; }
  const std::vector<FriendRow>& getAddFriendArray() const { return m_addFriendArray; }
  const std::vector<FlowerRecord>& getGivenRecordArray() const { return m_givenArray; }
  // The rows of a list of players.
  const std::vector<FriendRow>& rowsOf(HANDLE_TYPE list) const;

  // The free flowers left today; 0 until the friend list has come.
  int getFlowerNum() const { return m_flowerNum; }
  void setFlowerNum(int count) { m_flowerNum = count; }

 private:
  static std::vector<FriendRow> sorted(std::vector<FriendRow> rows);

  std::vector<FriendRow> m_friendArray;
  std::vector<FriendRow> m_requestArray;
  std::vector<FriendRow> m_addFriendArray;
  std::vector<FlowerRecord> m_givenArray;
  int m_flowerNum = 0;
};

}  // namespace dusk
