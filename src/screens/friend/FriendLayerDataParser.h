#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/protocol/commands/Friends.h"

namespace dusk {

// What the friends screen holds of the server's lists between replies. Each list is that of the latest reply
// of its command; rows are never removed from it, so a row's place stays the tag of its buttons.
class FriendLayerDataParser {
 public:
  enum class HANDLE_TYPE { FRIENDLIST = 1, GIVEN_RECORD = 2, REQUESTLIST = 3, ADD_FRIEND = 4 };

  // Strongest first, then the highest level.
  void parserFriendArray(std::vector<FriendRecord> rows) { m_friendArray = sorted(std::move(rows)); }
  void parserRequestArray(std::vector<FriendRecord> rows) { m_requestArray = sorted(std::move(rows)); }
  void parserAddFriendArray(std::vector<FriendRecord> rows) { m_addFriendArray = sorted(std::move(rows)); }
  // Newest first, and with `Ty` turned over: 0 the player gave, 1 the player received.
  void parserGivenRecordArray(std::vector<FlowerRecord> rows);
  void parserFlowerNum(int flowersUsed);

  const std::vector<FriendRecord>& getFriendArray() const { return m_friendArray; }
  const std::vector<FriendRecord>& getRequestArray() const { return m_requestArray; }
  const std::vector<FriendRecord>& getAddFriendArray() const { return m_addFriendArray; }
  const std::vector<FlowerRecord>& getGivenRecordArray() const { return m_givenArray; }
  // The rows of a list of players.
  const std::vector<FriendRecord>& rowsOf(HANDLE_TYPE list) const;

  // The free flowers left today; 0 until the friend list has come.
  int getFlowerNum() const { return m_flowerNum; }
  void setFlowerNum(int count) { m_flowerNum = count; }

 private:
  static std::vector<FriendRecord> sorted(std::vector<FriendRecord> rows);

  std::vector<FriendRecord> m_friendArray;
  std::vector<FriendRecord> m_requestArray;
  std::vector<FriendRecord> m_addFriendArray;
  std::vector<FlowerRecord> m_givenArray;
  int m_flowerNum = 0;
};

}  // namespace dusk
