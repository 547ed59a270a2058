/*
 * Holds built skeleton data by id, with one map for heroes and vehicles and one for monsters. A
 * getter asks for the configuration row first, then looks in the map, and builds and stores the
 * data on a miss. planPreload builds nothing itself: it empties both maps and returns closures
 * that fill them when the loader runs them.
 */
#include "core/figures/SpineCache.h"

#include "core/figures/Skeletons.h"
#include "core/figures/SpineConfig.h"
#include "core/global/DebugLog.h"
#include "engine/base/Context.h"

namespace dusk {
namespace {

// The spider's brood and Zake's offspring, by the path id of their parent.
constexpr std::pair<int, int> kSmallForms[] = {{14, 1401}, {18, 1801}};

SkeletonDataRef build(const SpineRow& row) {
  return UiHelperMgr::createSpineSkeletonData(row.path + ".json", row.path + ".atlas", row.scale);
}

SkeletonDataRef findOrBuild(std::map<int, SkeletonDataRef>& cache, int id,
                            const std::optional<SpineRow>& row) {
  if (!row) return nullptr;
  if (const auto found = cache.find(id); found != cache.end()) return found->second;
  print("reload spine {}", row->path);
  // A null result is stored as well, so a failed build is not repeated until clear().
  return cache[id] = build(*row);
}

}  // namespace

SpineCache& SpineCache::getInstance() { return gameContext().get<SpineCache>(); }

SkeletonDataRef SpineCache::getHeroSpineDataById(int id) {
  const auto row = HeroSpineConfig(id);
  if (!row) return nullptr;
  if (const auto found = m_heroSpineData.find(id); found != m_heroSpineData.end()) return found->second;
  print("reload spine {}", row->path);
  return m_heroSpineData[id] = UiHelperMgr::createHeroSkeletonData(id, row->scale);
}

SkeletonDataRef SpineCache::getMonsterSpineDataById(int pathId) {
  return findOrBuild(m_monsterSpineData, pathId, SpineConfig(pathId));
}

std::vector<std::function<void()>> SpineCache::planPreload(const std::set<int>& heroAndCardPathIds,
                                                           std::set<int> monsterPathIds) {
  clear();
  // The set is a by-value parameter, so adding to it leaves the caller's alone: {14} becomes {14,
  // 1401}.
  for (const auto& [parent, small] : kSmallForms)
    if (monsterPathIds.contains(parent)) monsterPathIds.insert(small);

  std::vector<std::function<void()>> steps;
  for (const int id : heroAndCardPathIds) {
    // An id without a row adds no step, so there can be fewer steps than ids.
    if (const auto row = HeroSpineConfig(id))
      steps.emplace_back([id, row] {
        getInstance().m_heroSpineData[id] = UiHelperMgr::createHeroSkeletonData(id, row->scale);
      });
  }
  for (const int id : monsterPathIds) {
    if (const auto row = SpineConfig(id))
      steps.emplace_back([id, row] { getInstance().m_monsterSpineData[id] = build(*row); });
  }
  return steps;
}

void SpineCache::clear() {
  m_heroSpineData.clear();
  m_monsterSpineData.clear();
}

}  // namespace dusk
