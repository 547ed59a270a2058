/*
 * Checks on every map of the game that monsters can walk from each spawn point to the hero,
 * wherever he stands. Each map is a test of its own, named after its file. The hero is put in turn
 * at his birthplace, the door, the supplies and the spawn points, and a fresh set of walkers is
 * released for each place.
 */
#include "battle/world/Map.h"
#include "support/BattleTest.h"
#include "support/TempDir.h"

namespace dusk::test {
namespace {

std::vector<std::string> allMaps() {
  // The set sorts the names, since a directory is listed in no fixed order. A name also becomes a
  // test name, so it may hold only letters, digits and underscores.
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(contentDir() / "res/map")) {
    if (file.path().extension() == ".tmx") names.insert(file.path().stem());
  }
  return {names.begin(), names.end()};
}

class MapWalk : public BattleTest, public testing::WithParamInterface<std::string> {
 protected:
  // The weakest jumper and a broad one, each slow and fast, from every spawn point. A slowed one jumps so
  // short that it lands at the very edge of what it climbs over.
  std::map<MonsterBase*, std::string> releaseWalkers() {
    constexpr int kWeakest = 1, kBroad = 6;
    std::map<MonsterBase*, std::string> walkers;
    for (const auto& [number, point] : tools().map().monsterObjs()) {
      for (const auto& [kind, speed] :
           {std::pair{kWeakest, 100}, {kWeakest, 150}, {kWeakest, 300}, {kBroad, 100}, {kBroad, 200}}) {
        UnitDataRecord record = monster(kind);
        record.Speed = speed;
        // The hero must outlive all the walkers that reach him.
        record.Hurt = 0;
        MonsterBase& walker = spawn(record, point.x, point.y);
        walker.config.flashTime = {};
        walkers[&walker] = fmt::format("kind {} at {} px/s from point {}", kind, speed, number);
      }
    }
    return walkers;
  }
};

TEST_P(MapWalk, FromEverySpawnPointAWalkerReachesTheHeroWhereverHeStands) {
  stage.Scene = GetParam();
  start();
  std::vector<Vec2> stands{tools().map().getBirthPos(), tools().map().getDoorPos()};
  for (const SupplyPoint& supply : tools().map().getFoodObjects()) stands.push_back(supply.position);
  for (const auto& [number, point] : tools().map().monsterObjs()) stands.push_back(point);

  for (const Vec2& stand : stands) {
    place(hero(), stand.x, stand.y - 30);
    wait(0.5);
    auto walkers = releaseWalkers();
    const auto allArrived = [&] {
      std::erase_if(walkers, [&](const auto& entry) {
        const bool arrived = glm::distance(entry.first->position(), hero().position()) < 130;
        // Taken out on arrival, so that it does not crowd those still on their way.
        if (arrived) entry.first->removeSelf_();
        return arrived;
      });
      return walkers.empty();
    };
    // The result is not needed, because whoever is still in the map after this has failed.
    waitUntil(allArrived, 60);
    for (const auto& [walker, who] : walkers) {
      ADD_FAILURE() << fmt::format("{} is at ({:.0f}, {:.0f}) and not at ({}, {})", who, walker->position().x,
                                   walker->position().y, stand.x, stand.y);
      // Stragglers must go before the next place, or they would mix with its walkers.
      walker->removeSelf_();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, MapWalk, testing::ValuesIn(allMaps()), [](const auto& map) { return map.param; });

}  // namespace
}  // namespace dusk::test
