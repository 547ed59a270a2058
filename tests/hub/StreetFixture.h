#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "core/GameMgr.h"
#include "engine/widget/Widgets.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/scene/IndexScene.h"
#include "hub/street/IndexUi.h"
#include "rules/protocol/commands/Guide.h"
#include "server/dispatch/Call.h"
#include "support/GameTest.h"

namespace dusk::test {

// A player who has finished the tutorial, in the hub.
class StreetFixture : public GameTest {
 protected:
  void loginAt(int level) {
    editAccount([level](server::Call& call) {
      call.player().raiseTo(kLeadHero, level);
      call.player().character().GuideIds.assign(GUIDE_TYPE.begin(), GUIDE_TYPE.end());
    });
    login();
  }

  // Returns once the hub watches for screens.
  void enterHub(int level = 1) {
    loginAt(level);
    buildHub(HubEntry::AfterLogin);
  }

  void buildHub(HubEntry mode) {
    GameMgr::goIndex(mode);
    wait(1.1);
  }

  // Registers a bare node in a screen's place, and keeps what it was opened with.
  void registerScreen(FuncType id, std::string name) {
    navigator().registerScreen(id, [this, name](const ScreenArgs& args) {
      opened.push_back(args);
      auto screen = make<Node>();
      screen->setName(name);
      return screen;
    });
  }

  void closeScreen(std::string_view name) {
    scene().findByName(name)->removeFromParent();
    wait(0.2);
  }

  int timesSent(int command) const { return static_cast<int>(std::ranges::count(sentCommands(), command)); }
  std::string textOf(std::string_view name) { return dynamic_cast<TextSource&>(*shown(name)).shownText(); }

  static IndexScene& hub() { return *IndexScene::getLayer(); }
  static IndexUi& street() { return hub().street(); }
  static NavigationMgr& navigator() { return NavigationMgr::getInstance(); }

  std::vector<ScreenArgs> opened;
};

}  // namespace dusk::test
