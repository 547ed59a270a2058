#pragma once

#include <functional>

#include "core/loading/BattleAssets.h"

namespace dusk {

struct ParticleDef;

enum class BattleParticle { Blood = 1, MissileTail = 2, RocketTail = 3, BulletTail = 4 };

// Reads ahead what would otherwise make a battle stutter. The skeletons go into the SpineCache.
namespace ResLoader {

// Each definition is read once, at the latest when it is first asked for.
const ParticleDef& particleData(BattleParticle kind);
const ParticleDef& clickParticleData();
void preLoadClickRes();

// Spreads the work over the current scene's next frames. `onDone` runs once the skeletons are built; sounds
// may still be loading then.
void preLoadBattleRes(const BattleAssets& assets, std::function<void()> onDone);

}  // namespace ResLoader
}  // namespace dusk
