#include "core/GameMgr.h"
#include "core/MainScene.h"
#include "core/config/Platform.h"
#include "core/request/RequestLayer.h"
#include "core/state/Data.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "rules/protocol/commands/Account.h"

namespace dusk::GameMgr {
namespace {

void removeScreen(std::string_view name) {
  Node* scene = Data::getInstance().mScene.get();
  if (Node* screen = scene ? scene->findByName(name) : nullptr) screen->removeFromParent();
}

}  // namespace

void goIndex(HubEntry mode) {
  Data& data = Data::getInstance();
  if (mode == HubEntry::AfterLogin && data.isNewRole()) {
    data.setServerRole();
    upcalls().openNaming.emit();
  } else {
    upcalls().openHub.emit(mode);
  }
}

void resetGameData() {
  Director& director = Director::getInstance();
  // The screens go first: as they leave they may still use the model, or send a last command.
  director.dropScenes();
  director.resume();
  director.setTimeScale(1);
  RequestLayer::getInstance().abandonAll();
  Data::getInstance().destroyInstance();
  upcalls().gameResetting.emit();
  gameContext().clear();
}

void resertGame() {
  // Not now, because the caller may be standing on the state that is about to go.
  Director::getInstance().afterFrame([] {
    resetGameData();
    MainScene();
  });
}

void sendErrorHttp(std::string report) {
  if (!isDesktop()) socketInit::create(ReportError{std::move(report)});
}

void removeBackpageLayer() { removeScreen("BackpageLayer"); }
void removeForgeLayer() { removeScreen("ForgeLayer"); }
void removeTitleLayer() { removeScreen("TitleLayer"); }
void removeMunitionsLayer() { removeScreen("MunitionsLayer"); }

}  // namespace dusk::GameMgr
