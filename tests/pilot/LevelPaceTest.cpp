#include "pilot/life/LevelPace.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace dusk::pilot {
namespace {

constexpr double kWithoutBound = std::numeric_limits<double>::infinity();

struct Case {
  const char* what;
  std::vector<Seconds> levels;  // how long each level took, from level 2 on
  int slowestLevel;
  double growth;
};

// Each level is measured against the one just before it, however short that one was.
const Case kCases[] = {
    {"an even climb", {300, 330, 360}, 3, 1.1},
    {"a wall", {300, 330, 1500}, 4, 1500.0 / 330},
    {"a level that a reward cut short", {300, 70, 360}, 4, 360.0 / 70},
    {"two levels from one reward", {300, 0, 330}, 4, kWithoutBound},
    {"one level only", {300}, 0, 0},
};

TEST(LevelPace, MeasuresEachLevelAgainstTheOneJustBeforeIt) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.what);
    std::map<int, Seconds> reached{{1, 0}};
    for (const Seconds taken : test.levels)
      reached.emplace(reached.size() + 1, reached.rbegin()->second + taken);
    const SlowestLevel slowest = slowestLevel(reached);
    EXPECT_EQ(slowest.level, test.slowestLevel);
    if (test.growth == kWithoutBound) {
      EXPECT_EQ(slowest.growth, kWithoutBound);
    } else {
      EXPECT_NEAR(slowest.growth, test.growth, 1e-9);
    }
  }
}

}  // namespace
}  // namespace dusk::pilot
