#include "app/wiring/Topics.h"
#include "core/Upcalls.h"
#include "hub/login/GiveNameScene.h"
#include "hub/login/LoginScene.h"

namespace dusk {

void wireLogin(Game& game) {
  upcalls().openLogin.connect(game, LoginScene::create);
  upcalls().openNaming.connect(game, GiveNameScene::create);
  upcalls().openPlatformLogin.connect(game, LoginScene::OpenSdk);
  upcalls().startGame.connect(game, [] {
    if (LoginScene* screen = LoginScene::getLayer()) screen->startGame();
  });
}

}  // namespace dusk
