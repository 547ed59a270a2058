#pragma once

#include <functional>

namespace dusk {

class AssetError;

// A queued notice that names a content file which cannot be read and asks for the game to be installed
// again. Its one button closes it and runs `onClosed`. Says whether it could be shown: should the notice
// itself need a damaged file, the trap's toast is all that the player gets.
bool showBrokenFileNotice(const AssetError& error, const std::function<void()>& onClosed = {});

}  // namespace dusk
