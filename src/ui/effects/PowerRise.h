#pragma once

#include <functional>

#include "engine/scene/Owned.h"

namespace dusk {
class Sprite;
class Widget;
}  // namespace dusk

// The show that follows a rise of combat power, and the small effects that it is made of.
namespace dusk::ForgeHelper {

// A copy of `boardModel` opens in the holder, counts up to the new power, floats the rise and closes; then
// the holder removes itself. Removing it earlier ends the show. Without a rise the holder only gets its
// board, and without a holder nothing happens.
void createUpgradeEffect(int oldPower, int newPower, Node* holder, const Widget& boardModel, Node& root);

// Both play once, call `onDone` and remove themselves.
Owned<Sprite> createFrameEffect(std::function<void()> onDone = {});
Owned<Sprite> createLightEffect(std::function<void()> onDone = {});
// Makes a number jump up, sink and float away; then it is removed and `onDone` runs.
void runNumAction(Node& number, std::function<void()> onDone = {});

}  // namespace dusk::ForgeHelper
