#include "pilot/life/LevelPace.h"

#include <gtest/gtest.h>

#include <vector>

namespace dusk::pilot {
namespace {

struct Case {
  const char* what;
  std::vector<Seconds> levels;  // how long each level took, from level 2 on
  std::vector<Seconds> rounds;  // when each round began
  int slowestLevel;
  double growth;
};

// Each level is measured against the last one before it that took longer than a battle and its chores and
// that a round began in.
const Case kCases[] = {
    {"an even climb", {300, 330, 360}, {0, 250, 550, 900}, 3, 1.1},
    {"a wall", {300, 330, 1500}, {0, 250, 550, 900, 1200, 1500}, 4, 1500.0 / 330},
    {"two levels from one battle", {300, 5, 330}, {0, 250, 550}, 4, 1.1},
    {"a level that a reward cut short", {300, 70, 360}, {0, 250, 500}, 4, 1.2},
    {"a wall behind a reward", {300, 70, 1500}, {0, 250, 500, 800, 1100}, 4, 5},
    // Level 3 runs from 300 to 450 inside the round that began at 250: its rewards brought levels 2 and 3.
    {"a level that one round's rewards cut short", {300, 150, 620}, {0, 250, 500, 800}, 4, 620.0 / 300},
    {"a wall behind one round's rewards", {300, 150, 1500}, {0, 250, 500, 800, 1100, 1400}, 4, 5},
};

TEST(LevelPace, MeasuresEachLevelAgainstTheLastOneThatWasNotCutShort) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.what);
    std::map<int, Seconds> reached{{1, 0}};
    for (const Seconds taken : test.levels)
      reached.emplace(reached.size() + 1, reached.rbegin()->second + taken);
    const SlowestLevel slowest = slowestLevel(reached, test.rounds);
    EXPECT_EQ(slowest.level, test.slowestLevel);
    EXPECT_NEAR(slowest.growth, test.growth, 1e-9);
  }
}

}  // namespace
}  // namespace dusk::pilot
