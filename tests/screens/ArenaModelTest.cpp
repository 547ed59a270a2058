/*
 * Checks how arena figures become text and how the opening record reaches the player's data: rates
 * and rank names have defined results outside their normal range, and the parser writes the rank
 * through to the shared state.
 */
#include <gmock/gmock.h>

#include "core/state/Tables.h"
#include "screens/pvp/PvpLayerDataParser.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

using ArenaModel = GameTest;

TEST_F(ArenaModel, RatesAreFlooredPercentsAndRankZeroHasNoName) {
  tables().create();
  // 0.999 gives 99%, so the rate is cut and not rounded; zero and below show a bare 0 without the
  // percent sign.
  for (const auto& [rate, shown] : {std::pair(0.0, "0"), std::pair(0.5, "50%"), std::pair(0.999, "99%"),
                                    std::pair(1.0, "100%"), std::pair(-0.2, "0")})
    EXPECT_EQ(winRateText(rate), shown) << rate;
  EXPECT_EQ(militaryRankName(0), "");
  EXPECT_EQ(militaryRankName(1), "少尉");
  EXPECT_EQ(militaryRankName(10), "上将");
  EXPECT_EQ(militaryRankName(11), "") << "beyond the table";
}

// Opening the arena sets the player's military rank, even one lower than before; no rival is none.
TEST_F(ArenaModel, TheOpeningRecordSetsTheRankAndAnAbsentRivalIsNone) {
  data().setMilitaryId(5);
  PvpLayerDataParser parser;
  parser.parserMyPlayerInfo({.RankScore = 1200, .WinPro = 0.5, .FightNum = 3, .RankId = 2});
  EXPECT_EQ(data().getMilitaryId(), 2);
  parser.parserOtherPlayerInfo(std::nullopt);
  EXPECT_FALSE(parser.getOtherPlayerInfo());
}

}  // namespace
}  // namespace dusk::test
