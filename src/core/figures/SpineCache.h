#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace dusk {

// The skeleton data of the running battle's heroes, vehicles and monsters.
class SpineCache {
 public:
  static SpineCache& getInstance();

  // A miss is built on the spot. An id without a configuration row gives nothing.
  SkeletonDataRef getHeroSpineDataById(int id);
  SkeletonDataRef getMonsterSpineDataById(int pathId);

  // Empties the cache and gives one step for each skeleton that the battle needs, heroes and vehicles first,
  // for the loader to spread over frames. Monsters bring the small forms that they spawn.
  std::vector<std::function<void()>> planPreload(const std::set<int>& heroAndCardPathIds,
                                                 std::set<int> monsterPathIds);
  // Lets go of all data. A node that still shows a skeleton keeps its own.
  void clear();

 private:
  std::map<int, SkeletonDataRef> m_heroSpineData;
  std::map<int, SkeletonDataRef> m_monsterSpineData;
};

}  // namespace dusk
