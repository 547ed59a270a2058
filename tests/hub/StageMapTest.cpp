/*
 * Checks which chapter, level, mode and difficulty a StageMap selects and which steps it allows,
 * without running the game. The fixture builds a small level table and a record of cleared levels,
 * and open() makes a map from both. A test that needs particular records writes them to the shared
 * `cleared` before it calls open().
 */
#include "hub/stage/StageMap.h"

#include <gtest/gtest.h>

#include "rules/tables/JsonMgr.h"

namespace dusk {
namespace {

constexpr int kLevels = 4;

// Two chapters of four levels.
class StageMapTest : public testing::Test {
 protected:
  StageMapTest() {
    std::vector<CopyRow> rows;
    // Ids run on across the chapters: i = 5 gives Id 6 in chapter 5 / 4 + 1 = 2, as level 5 % 4 +
    // 1 = 2.
    for (int i = 0; i < 2 * kLevels; ++i) {
      rows.push_back({.Id = i + 1,
                      .City = 1,
                      .Zid = i / kLevels + 1,
                      .Gid = i % kLevels + 1,
                      .Type = 1,
                      .Difficulty = 1});
    }
    tables.Copy = RowList(std::move(rows));
  }

  // With the first `count` levels of the campaign cleared.
  StageMap open(int count, std::optional<LastPoint> lastBattle = {}) {
    // try_emplace leaves a record that a test has already put under mode 1 untouched.
    for (int i = 0; i < count; ++i)
      cleared[i / kLevels + 1][i % kLevels + 1].try_emplace(1, PointRecord{.Level = 1});
    return {tables, cleared, lastBattle};
  }

  JsonMgr tables{""};
  StageProgress::CityPoints cleared;
};

TEST_F(StageMapTest, OpensOnTheNextLevelToClear) {
  // Four cleared levels finish chapter 1 and lead to 2-1. With all eight cleared there is no next
  // level, so the map stays on 2-4 and offers difficulty 2, the one after the cleared 1.
  const std::pair<int, StageChoice> cases[] = {{0, {1, 1}}, {2, {1, 3}}, {4, {2, 1}}, {8, {2, 4, 1, 2}}};
  for (const auto& [count, choice] : cases) {
    const StageMap map = open(count);
    EXPECT_EQ(map.choice(), choice) << count;
    EXPECT_TRUE(map.isOpen(choice.level));
    EXPECT_EQ(map.isOpen(choice.level + 1), count == 8);
  }
}

TEST_F(StageMapTest, AChapterStaysLockedUntilTheOneBeforeIsCleared) {
  StageMap map = open(3);
  map.chooseChapter(2);
  EXPECT_FALSE(map.isOpen(1));
  EXPECT_EQ(map.chosenRow()->Id, 5);
  // The table holds rows for mode 1 only, so one mode further there is no row to choose.
  map.stepMode(1);
  EXPECT_EQ(map.chosenRow(), nullptr);
}

TEST_F(StageMapTest, OffersTheVariantAfterTheBestOneCleared) {
  struct Case {
    int mode, best, offeredMode, offeredHard;
  };
  // Difficulty 4 is the last of a mode: after it comes difficulty 1 of the next mode, and after 4
  // in mode 4 the choice stays where it is.
  for (const Case& c : {Case{1, 2, 1, 3}, {1, 4, 2, 1}, {4, 3, 4, 4}, {4, 4, 4, 4}}) {
    cleared[1][1] = {{c.mode, {.Level = c.best}}};
    StageMap map = open(0);
    map.chooseLevel(1);
    EXPECT_EQ(map.choice(), (StageChoice{1, 1, c.offeredMode, c.offeredHard}));
    EXPECT_EQ(map.isMastered(1), c.mode == 4 && c.best == 4);
  }
}

TEST_F(StageMapTest, TheDifficultyFollowsTheMode) {
  // Mode 2 is offered first, at difficulty 3, one above its cleared 2. A step back lands on mode 1
  // at 3, its best cleared; the untouched mode 3 starts at 1.
  cleared[1][1] = {{1, {.Level = 3}}, {2, {.Level = 2}}};
  StageMap map = open(0);
  map.chooseLevel(1);
  EXPECT_TRUE(map.stepMode(-1));
  EXPECT_EQ(map.choice().hard, 3);
  EXPECT_FALSE(map.stepMode(-1));
  map.stepMode(1);
  EXPECT_EQ(map.choice().hard, 3);
  map.stepMode(1);
  EXPECT_EQ(map.choice().hard, 1);
  EXPECT_FALSE(map.stepHard(-1));
}

TEST_F(StageMapTest, ComesBackFromABattleWhereThePlayerLeftOff) {
  // Level 3 lies beyond the earlier maxClass of 2, so this battle opened new ground and the map
  // moves on to level 4.
  EXPECT_EQ(open(3, LastPoint{.Chapter = 1, .Class = 3, .maxClass = 2, .IsResult = 1}).choice().level, 4);

  StageMap map =
      open(3, LastPoint{.Chapter = 1, .Class = 2, .Mode = 3, .Level = 2, .maxClass = 3, .IsResult = 2});
  EXPECT_EQ(map.choice().level, 2);
  map.stepMode(1);
  EXPECT_EQ(map.choice().mode, 2);
  // On a later level the arrows lead to the variant that was lost.
  map.chooseLevel(4);
  map.stepMode(1);
  map.stepHard(1);
  EXPECT_EQ(map.choice(), (StageChoice{1, 4, 3, 2}));
}

}  // namespace
}  // namespace dusk
