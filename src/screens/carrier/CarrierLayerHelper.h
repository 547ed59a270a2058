#pragma once

#include <functional>

#include "engine/scene/Owned.h"
#include "rules/Ids.h"

namespace dusk {
class Sprite;
}  // namespace dusk

// The checks that the vehicles screen makes before it asks the server, and the flash of an upgrade. Each
// check tells the player of at most one shortfall.
namespace dusk::CarrierLayerHelper {

// Silver before the material.
bool checkIfCanCompound(ItemId model, bool toast = true);
// The material before the silver, for both.
bool checkIfCanUpgrade(PackId vehicle, bool toast = true);
bool checkIfCanIntensify(PackId vehicle, bool toast = true);

// Plays once, calls `onDone` and removes itself.
Owned<Sprite> createUpgradeEffect(std::function<void()> onDone = {});

}  // namespace dusk::CarrierLayerHelper
