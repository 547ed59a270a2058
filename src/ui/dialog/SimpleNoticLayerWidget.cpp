/*
 * Puts a finished dialog on the scene's root at z order 9999 and starts its intro at once; the
 * pop-out is skipped while the game's status is Paused.
 */
#include "ui/dialog/SimpleNoticLayerWidget.h"

#include "core/state/Data.h"

namespace dusk {
namespace {

constexpr int kZOrder = 9999;

}  // namespace

SimpleNoticLayerWidget::SimpleNoticLayerWidget(NoticLayoutType type) : NoticEntries(type) {
  setName("SimpleNoticLayerWidget");
}

void SimpleNoticLayerWidget::present(Owned<SimpleNoticLayerWidget> dialog) {
  Data::getInstance().mScene->addChild(std::move(dialog), kZOrder).startIntro();
}

bool SimpleNoticLayerWidget::skipsPopOut() const { return Data::getInstance().Status == GameStatus::Paused; }

}  // namespace dusk
