/*
 * Connects the requests for the login, naming and platform login screens, and registers the two
 * settings screens. A demand for proof goes to the host, which asks for the password.
 */
#include "app/host/DesktopHost.h"
#include "app/wiring/Topics.h"
#include "core/Upcalls.h"
#include "hub/login/GiveNameScene.h"
#include "hub/login/LoginScene.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/settings/SettingLayer.h"
#include "hub/settings/StrongerLayer.h"

namespace dusk {

void wireLogin(Game& game) {
  upcalls().openLogin.connect(game, LoginScene::create);
  upcalls().openNaming.connect(game, GiveNameScene::create);
  upcalls().openPlatformLogin.connect(game, LoginScene::OpenSdk);
  upcalls().proofWanted.connect(game, [&game] { game.host().askForPassword(); });
  upcalls().startGame.connect(game, [] {
    // The start may be asked for when the login screen is gone; the request is then ignored.
    if (LoginScene* screen = LoginScene::getLayer()) screen->startGame();
  });

  NavigationMgr& navigator = NavigationMgr::getInstance();
  navigator.registerScreen(FuncType::Set, [](const ScreenArgs&) { return make<SettingLayer>(); });
  navigator.registerScreen(FuncType::Strong, [](const ScreenArgs&) { return make<StrongerLayer>(); });
}

}  // namespace dusk
