#pragma once

#include <optional>
#include <string>

#include <vector>

#include "rules/protocol/commands/Arena.h"
#include "rules/protocol/commands/ArenaRanks.h"

namespace dusk {

// The player's own arena record, as the arena's opening reply gives it.
struct ArenaPlayerInfo {
  int RankScore = 0;
  double WinPro = 0;
  int FightNum = 0;
  int RankId = 0;
};

// The arena's data while its screen is open: the player's record and the current rival. The tabs of ranks and
// records keep their rows beside these.
class PvpLayerDataParser {
 public:
  enum class HANDLE_TYPE { MATCH = 1, RULE = 2, RANK = 3, RECORD = 4 };
  static constexpr int RANK_NUM_PER_PAGE = 5;

  // Also writes the military rank into the user record, which other screens check.
  void parserMyPlayerInfo(const ArenaPlayerInfo& info);
  void parserOtherPlayerInfo(const std::optional<ArenaRival>& rival);
  const ArenaPlayerInfo& getMyPlayerInfo() const { return m_myPlayerInfoList; }
  // None until a rival is known.
  const std::optional<ArenaRival>& getOtherPlayerInfo() const { return m_otherPlayerInfoList; }
  void buyChallengeTimes(int count) { m_myPlayerInfoList.FightNum = count; }
  void destoryInstance();

  // --- The ranks and the records
  // Rows fetched at once: five pages.
  static constexpr int kRankFetchSize = 5 * RANK_NUM_PER_PAGE;
  // Appends the rows in order; an empty list is toasted and answers false.
  bool parserRankDataArray(const std::vector<ArenaRankRow>& rows);
  const std::vector<ArenaRankRow>& getRankDataArray() const { return m_rankDataArray; }
  // Whether that page lies beyond the rows loaded.
  bool checkIfNeedRequestRankData(int page) const;
  // Keeps the records newest first.
  void parserRecordDataArray(std::vector<ArenaRecordRow> rows);
  const std::vector<ArenaRecordRow>& getRecordArray() const { return m_recordDataArray; }

 private:
  ArenaPlayerInfo m_myPlayerInfoList;
  std::optional<ArenaRival> m_otherPlayerInfoList;
  std::vector<ArenaRankRow> m_rankDataArray;  // in the order fetched: a row's index is its place as fetched
  std::vector<ArenaRecordRow> m_recordDataArray;
};

// The title of a military rank; empty for 0 and for a rank that the table lacks.
std::string militaryRankName(int rankId);
// floor(100 x rate) and a percent sign, or "0" for none.
std::string winRateText(double rate);

}  // namespace dusk
