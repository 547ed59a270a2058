/*
 * Runs a scene's build step and, when an `AssetError` escapes it, detaches the half-built node and
 * arranges for the game to close.
 */
#include "hub/scene/CannotGoOn.h"

#include "core/global/Timers.h"
#include "core/native/HostCallbacks.h"
#include "core/state/Data.h"
#include "engine/base/AssetError.h"
#include "engine/scene/Node.h"
#include "ui/dialog/BrokenFileNotice.h"

namespace dusk {
namespace {

// Long enough to read the trap's toast.
constexpr Seconds kCloseWithoutNotice = 4;

}  // namespace

void buildOrClose(const std::function<void()>& build, Node* partial) {
  try {
    build();
  } catch (const AssetError& error) {
    if (partial) partial->removeFromParent();
    if (!showBrokenFileNotice(error, hostCloseGame)) {
      // The timer hangs on the running scene, since `partial` has already been detached.
      if (Node* scene = Data::getInstance().mScene.get())
        performWithDelay(*scene, hostCloseGame, kCloseWithoutNotice);
    }
    throw;
  }
}

}  // namespace dusk
