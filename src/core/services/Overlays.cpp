#include "core/GameMgr.h"
#include "core/config/Constant.h"
#include "core/config/Screen.h"
#include "core/overlay/AlertBar.h"
#include "core/overlay/WaitingLayer.h"
#include "core/state/Data.h"

namespace dusk::GameMgr {
namespace {

Node* topNode() {
  const Data& data = Data::getInstance();
  return data.mScene ? data.maxOrderLayer.get() : nullptr;
}

}  // namespace

void showAlertBar(std::string_view text) {
  Node* top = topNode();
  if (!top || text.empty()) return;
  if (const AlertBar* shown = AlertBar::getLayer(); shown && shown->text() == text) return;
  removeAlert();
  top->addChild(make<AlertBar>(text), Constant::clickLayer_LOrder::alert).setPosition(Screen::center());
}

void removeAlert() {
  if (AlertBar* shown = AlertBar::getLayer()) shown->removeFromParent();
}

void showWaitingLayer() {
  Node* top = topNode();
  if (!top) return;
  hideWaitingLayer();
  top->addChild(make<WaitingLayer>(), Constant::clickLayer_LOrder::wait);
}

void hideWaitingLayer() {
  if (WaitingLayer* shown = WaitingLayer::getLayer()) shown->removeFromParent();
}

}  // namespace dusk::GameMgr
