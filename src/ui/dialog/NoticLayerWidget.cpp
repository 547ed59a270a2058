/*
 * Puts dialogs into the queue of NoticLayerWidgetMgr and records the latest one in the game
 * context.
 */
#include "ui/dialog/NoticLayerWidget.h"

#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk {
namespace {

struct CurrentDialog {
  Handle<NoticLayerWidget> dialog;
};

Handle<NoticLayerWidget>& current() { return gameContext().get<CurrentDialog>().dialog; }

}  // namespace

NoticLayerWidget::NoticLayerWidget(NoticLayoutType type) : NoticEntries(type) { setName("NoticLayerWidget"); }

NoticLayerWidget* NoticLayerWidget::getLayer() { return current().get(); }

void NoticLayerWidget::present(Owned<NoticLayerWidget> dialog) {
  // Recorded here and again in the intro: while A is shown, queuing B makes getLayer return B, A's
  // leaving clears the record, and B's intro sets it again.
  current() = dialog.get();
  // The reference is to the dialog itself, so it stays good when the owner moves into the queue.
  auto intro = [&shown = *dialog] {
    current() = &shown;
    shown.startIntro();
  };
  NoticLayerWidgetMgr::getInstance().addNoticLayerWidget(std::move(dialog), intro);
}

bool NoticLayerWidget::skipsPopOut() const { return Data::getInstance().Status == GameStatus::Battle; }

void NoticLayerWidget::onCleanup() {
  // A restart may already have emptied the context.
  if (auto* record = gameContext().find<CurrentDialog>()) record->dialog.reset();
}

}  // namespace dusk
