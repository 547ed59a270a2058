/*
 * Queues a battle's sounds and skeleton builds as delayed steps on the current scene, and reads
 * its particle definitions at once. The definitions are kept by file name in the process context,
 * where later requests find them.
 */
#include "core/loading/ResLoader.h"

#include <array>
#include <map>

#include "core/audio/AudioUtil.h"
#include "core/figures/SpineCache.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "engine/particle/ParticleDef.h"

namespace dusk::ResLoader {
namespace {

constexpr Seconds kSoundGap = 0.02;
constexpr Seconds kSkeletonGap = 0.03;
constexpr Seconds kAfterLastSkeleton = 0.01;

// In the order of BattleParticle.
constexpr std::array kBattleParticles{"battle/effect/blood.plist", "battle/effect/tail_missile.plist",
                                      "battle/effect/tail.plist", "battle/effect/tail_small.plist"};

struct Particles {
  // The keys do not own their text, so file names must outlive the map; the callers here pass
  // literals.
  std::map<std::string_view, std::shared_ptr<const ParticleDef>> byFile;
};

const ParticleDef& particle(const char* file) {
  auto& definition = processContext().get<Particles>().byFile[file];
  // A new file has an empty pointer at this point. If loading throws, it stays empty and the next
  // request tries again.
  if (!definition) definition = loadParticleDef(file);
  return *definition;
}

void later(Seconds delay, std::function<void()> step) {
  performWithDelay(Data::getInstance().mScene.get(), std::move(step), delay);
}

void preLoadSounds(const auto& files) {
  // Counts from 1, so the sounds start at 0.02, 0.04, 0.06 seconds. Each list counts for itself,
  // so guide voices overlap with the other sounds.
  for (int k = 1; const auto& name : files) {
    later(kSoundGap * k++, [file = std::string(name)] { AudioUtil::preloadSound(file); });
  }
}

void preLoadParticle() {
  for (const char* file : kBattleParticles) particle(file);
}

void preLoadSpine(const BattleAssets& assets, std::function<void()> onDone) {
  // Merged into one set, so an id found in both is built once.
  std::set<int> heroesAndVehicles = assets.heroPathIds;
  heroesAndVehicles.insert(assets.cardPathIds.begin(), assets.cardPathIds.end());
  int builds = 0;
  for (auto& build : SpineCache::getInstance().planPreload(heroesAndVehicles, assets.monsterPathIds)) {
    later(kSkeletonGap * builds++, std::move(build));
  }
  // Three builds run at 0, 0.03 and 0.06 seconds and onDone at 0.10; with no builds it runs at
  // 0.01.
  later(kSkeletonGap * builds + kAfterLastSkeleton, std::move(onDone));
}

}  // namespace

const ParticleDef& particleData(BattleParticle kind) {
  // BattleParticle starts at 1 and the array at 0; at() throws for a value outside the list.
  return particle(kBattleParticles.at(static_cast<size_t>(kind) - 1));
}

const ParticleDef& clickParticleData() { return particle("interface/clickEffect/Plist_click.plist"); }

void preLoadClickRes() { clickParticleData(); }

void preLoadBattleRes(const BattleAssets& assets, std::function<void()> onDone) {
  preLoadSounds(MusicConfig::allSounds());
  if (assets.guideVoices) preLoadSounds(MusicConfig::NewGuideMusic);
  preLoadParticle();
  preLoadSpine(assets, std::move(onDone));
}

}  // namespace dusk::ResLoader
