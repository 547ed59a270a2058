/*
 * Shows and removes the toast and the waiting overlay, keeping at most one of each by removing the
 * old one before adding the next. The one on show is found through its class's `getLayer`. Without
 * a node to hang it on, nothing is shown.
 */
#include "core/GameMgr.h"
#include "core/config/Constant.h"
#include "core/config/Screen.h"
#include "core/overlay/AlertBar.h"
#include "core/overlay/LoadingLayer.h"
#include "core/overlay/WaitingLayer.h"
#include "core/state/Data.h"

namespace dusk::GameMgr {
namespace {

// Above all that a loading screen shows.
constexpr int kOverLoadingScreen = 1000;

// Null while there is no scene, which callers must check.
Node* topNode() {
  const Data& data = Data::getInstance();
  return data.mScene ? data.maxOrderLayer.get() : nullptr;
}

void showAlertBarOn(Node* parent, int zOrder, std::string_view text) {
  if (!parent || text.empty()) return;
  // The same text again leaves the toast as it is; only a different text replaces it.
  if (const AlertBar* shown = AlertBar::getLayer(); shown && shown->text() == text) return;
  removeAlert();
  parent->addChild(make<AlertBar>(text), zOrder).setPosition(Screen::center());
}

}  // namespace

void showAlertBar(std::string_view text) {
  showAlertBarOn(topNode(), Constant::clickLayer_LOrder::alert, text);
}

// The loading screens lie above the top node, and the toast goes with the one that is up.
void showAlertBarOverLoading(std::string_view text) {
  if (LoadingLayer* loading = LoadingLayer::getLayer())
    return showAlertBarOn(loading, kOverLoadingScreen, text);
  showAlertBar(text);
}

// Call it before `leaving` is removed, or the toast would go with it.
void keepAlertBarOf(const Node& leaving) {
  AlertBar* shown = AlertBar::getLayer();
  Node* top = topNode();
  if (!shown || !top || !top->isRunning() || !shown->isDescendantOf(leaving)) return;
  // Read before the move, because a position counts from the parent; the world position is then
  // converted for the new one.
  const Vec2 place = shown->worldPosition();
  shown->moveToParent(*top);
  shown->setZOrder(Constant::clickLayer_LOrder::alert);
  shown->setPosition(top->worldToLocal(place));
}

void removeAlert() {
  if (AlertBar* shown = AlertBar::getLayer()) shown->removeFromParent();
}

void showWaitingLayer() {
  Node* top = topNode();
  if (!top) return;
  // The old overlay takes its delay with it, so the two seconds before the spinner start afresh.
  hideWaitingLayer();
  top->addChild(make<WaitingLayer>(), Constant::clickLayer_LOrder::wait);
}

void hideWaitingLayer() {
  if (WaitingLayer* shown = WaitingLayer::getLayer()) shown->removeFromParent();
}

}  // namespace dusk::GameMgr
