/*
 * Shows a confirm-only notice about a broken asset inside the director's trap; the result stays
 * false if building the dialog is cut short before the flag is set.
 */
#include "ui/dialog/BrokenFileNotice.h"

#include "core/request/ErrorTrap.h"
#include "engine/base/AssetError.h"
#include "engine/scene/Director.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk {

bool showBrokenFileNotice(const AssetError& error, const std::function<void()>& onClosed) {
  bool shown = false;
  Director::getInstance().trap([&] {
    NoticLayerWidget::createPureText({brokenFileText(error) + "\n请重新安装游戏。"},
                                     {.onConfirm = onClosed, .withoutCancel = true});
    shown = true;
  });
  return shown;
}

}  // namespace dusk
