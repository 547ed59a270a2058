#pragma once

#include <functional>

#include "core/effects/ActionUtil.h"

namespace dusk::DataHelper {

// A padlock that snaps shut, calls `onDone` and removes itself.
inline Owned<Sprite> createLockEffect(std::function<void()> onDone = {}) {
  return ActionUtil::SequenceFrame("interface/actionFile/ForgelockSheet.plist", "Forgelock%d_actionFile.png",
                                   13, 0.05, {.loop = false, .onDone = std::move(onDone)});
}

}  // namespace dusk::DataHelper
