// Every stage that an arena battle may draw can be fought there: the rival's copy stands on its map, and once
// he is dead the end door opens and leads out to the result.

#include <fmt/format.h>

#include <map>

#include "BattleJourney.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "core/state/Tables.h"

namespace dusk::test {
namespace {

using ArenaStages = BattleJourney;

// A stage's map decides where the rival stands and where the door is, so the first stage of each map stands
// for all of that map's.
TEST_F(ArenaStages, EveryMapThatAnArenaBattleMayDrawHasTheRivalAndAnEndDoor) {
  arrive(30);
  std::map<std::string, int> firstOfMap;
  for (int stage = 145; stage >= 1; --stage) firstOfMap[tables().Copy.at(stage).Scene] = stage;
  for (const auto& [map, stage] : firstOfMap) {
    SCOPED_TRACE(map);
    play(fmt::format("battle {} 2", stage));
    await(
        [] { return tools().getHero() != nullptr && !MonsterFactory::getInstance().getMonsters().empty(); });
    EXPECT_EQ(tools().getGameData()->CopyId, stage);
    EXPECT_EQ(MonsterFactory::getInstance().getMonsters().size(), 1u) << "the rival alone";
    EXPECT_EQ(tools().map().door(), nullptr) << "the door opens only once the rival is dead";
    clearField();
    leaveByExit();
    EXPECT_EQ(requests<ReportArena>().back().Result, 1);
    awaitHub();
  }
  EXPECT_EQ(requests<ReportArena>().size(), firstOfMap.size());
}

}  // namespace
}  // namespace dusk::test
