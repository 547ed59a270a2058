/*
 * Asks through a free-text notice whether the player wants to recharge, and passes a confirmation
 * on through the signal with the z order that the caller gave.
 */
#include "ui/dialog/RechargeOffer.h"

#include "core/config/Constant.h"
#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "ui/dialog/SimpleNoticLayerWidget.h"

namespace dusk {

RechargeOffer& RechargeOffer::getInstance() { return processContext().get<RechargeOffer>(); }

void RechargeOffer::open(std::optional<int> zOrder) {
  auto& dialog = SimpleNoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::FreeText, {{"您当前金币不足，是否前往充值？"}},
      {.onConfirm = [this, zOrder] { accepted.emit(zOrder); }});
  // Still below the queued dialogs, as every unqueued one is.
  dialog.setZOrder(Constant::clickLayer_LOrder::dialog - 1);
  dialog.moveToParent(*Data::getInstance().maxOrderLayer);
  // isOpen() tests this handle and the node's parent, so a dialog that has been detached no longer
  // counts as open.
  m_question = &dialog;
}

}  // namespace dusk
