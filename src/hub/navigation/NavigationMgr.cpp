/*
 * Turns a screen id into a screen on display. jumpToLayer finds the route and checks the level
 * gate, then the registered maker, then whether an NPC speaks first; request sends the route's
 * command unless its data is already kept; arrive stores or unpacks the reply; show builds the
 * screen and adds it to its parent. Army passes through twice, because its reply decides which of
 * two other ids to open. A locked or unregistered screen and a refused command end in giveUp,
 * which frees whatever was waiting.
 */
#include "hub/navigation/NavigationMgr.h"

#include "core/GameMgr.h"
#include "core/config/Platform.h"
#include "core/global/ListenerEvent.h"
#include "core/native/NativeBridge.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "hub/navigation/Routes.h"
#include "hub/notice/NpcNoticLayer.h"
#include "hub/notice/OpenLevelLayer.h"
#include "hub/scene/IndexScene.h"
#include "hub/street/IndexUi.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Battle.h"

namespace dusk {
namespace {

constexpr const char* kNotThereYet = "该功能尚未开放";
// Matched against node names, so a new exclusive screen must carry a name from this list to be
// closed by the others.
constexpr const char* kExclusiveScreens[] = {"ShopLayer", "PvpLayer", "VipLayer", "FirstPayLayer"};

// What lasts until the next login.
struct Visits {
  // Set when the shop's first reply arrives; later openings then skip the command.
  bool shopEntered = false;
};

// Until the first-pay reward is claimed, its window stands in for the recharge screen.
FuncType screenFor(FuncType id) {
  // Both hasScreen and jumpToLayer go through this swap, so the screen that is checked is the one
  // that opens.
  const bool claimed = Data::getInstance().userList.FirstRecharge == FirstRechargeState::Claimed;
  return id == FuncType::Vip && !claimed ? FuncType::FirstPay : id;
}

bool isLocked(const Route& route) {
  // A route without a gate is never locked. With a required level of 10, level 9 is locked and
  // level 10 is open.
  return route.gate &&
         Data::getInstance().userList.Lv < tables().Opening.at(static_cast<int>(*route.gate)).Lv;
}

// Stage select and the shop keep what their first reply brought.
bool needsReply(const Route& route) {
  if (route.id == FuncType::Point) return !PlayMgr::getInstance().PointList;
  if (route.id == FuncType::Shop) return !gameContext().get<Visits>().shopEntered;
  return route.command != 0;
}

void closeExclusiveScreens() {
  const Data& data = Data::getInstance();
  // Both parents are searched because FirstPay hangs on the top node while the other exclusive
  // routes hang on the scene.
  for (const Node* parent : {data.mScene.get(), data.maxOrderLayer.get()}) {
    for (const char* name : kExclusiveScreens) {
      if (Node* screen = parent->childByName(name)) screen->removeFromParent();
    }
  }
}

// Releases whoever waits for a screen that is not coming: the hero inside the portal, and the loading screen
// after a battle.
void giveUp() {
  ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_INDEX_HERO_SPINE_VISIBLE);
  Data& data = Data::getInstance();
  // show sets the status after adding a screen; once it is set, the pending layer is left alone.
  if (!data.LastOpenLayerStatus) data.LastOpenLayer.reset();
}

void openExit() {
  NativeBridge::createGameOut();
  if (isDesktop()) Director::getInstance().requestQuit();
}

void openGoBattleLayer() {
  if (IndexScene* hub = IndexScene::getLayer()) hub->street().showGoBattle();
}

}  // namespace

NavigationMgr& NavigationMgr::getInstance() { return processContext().get<NavigationMgr>(); }

void NavigationMgr::registerScreen(FuncType id, ScreenMaker maker) { m_makers[id] = std::move(maker); }

bool NavigationMgr::hasScreen(FuncType id) const {
  // Which of the two opens is known only from the reply, so both must be registered before the
  // command is sent.
  if (id == FuncType::Army)
    return hasScreen(FuncType::ArmyLayerOfArmy) && hasScreen(FuncType::ArmyLayerOfArmyList);
  return id == FuncType::Exit || id == FuncType::GoBattle || m_makers.contains(screenFor(id));
}

Node* NavigationMgr::getOpenLevelLayer() { return OpenLevelLayer::getLayer(); }

void NavigationMgr::jumpToLayer(FuncType id, const ScreenArgs& args) {
  if (id == FuncType::Exit) return openExit();
  if (id == FuncType::GoBattle) return openGoBattleLayer();

  // Points into a constant table, so the callbacks below may keep it while a dialog or a reply is
  // pending.
  const Route* route = findRoute(screenFor(id));
  if (!route) {
    log::warn("FuncType is unsupported");
  } else if (isLocked(*route)) {
    // The gate is tested before registration, so a locked feature shows its unlock pop-up even
    // when it has no maker.
    OpenLevelLayer::create(*route->gate);
    giveUp();
  } else if (!hasScreen(id)) {
    GameMgr::showAlertBar(kNotThereYet);
    giveUp();
  } else if (route->npc && args.fromNpc) {
    // The arguments are copied into the callback, which may run long after this call; the command
    // is not sent until the player goes on.
    NpcNoticLayer::create(*route->npc, [route, args] { getInstance().request(*route, args); });
  } else {
    request(*route, args);
  }
}

void NavigationMgr::request(const Route& route, ScreenArgs args) {
  if (!needsReply(route)) {
    // A shop that opens from its kept lists leaves the other screens alone.
    args.keepOpen |= route.id == FuncType::Shop;
    return show(route, args);
  }
  if (route.id == FuncType::Chat && !Data::getInstance().YYList.UId) upcalls().voiceLoginDue.emit();

  wire::Value parameters = wire::Value::Object{};
  for (const auto& [name, value] : route.parameters) parameters.set(name, value);
  // The table can hold only fixed parameters; stage select depends on the city of this call, so
  // its object is replaced whole.
  if (route.id == FuncType::Point) parameters = wire::encode(GetPoints{args.city});
  // A reply that finds another scene running, such as a battle's, opens nothing.
  const auto onReply = [&route, args,
                        scene = Data::getInstance().mScene](const wire::Value& payload) mutable {
    args.payload = payload;
    // The scene was noted when the request was sent. Without the null test, an empty scene then
    // and now would compare equal and let the screen through.
    if (scene && scene == Data::getInstance().mScene) getInstance().arrive(route, args);
  };
  socketInit::create(
      socketInit::Request{route.command, parameters, onReply, [](const ReplyEnvelope&) { giveUp(); }});
}

void NavigationMgr::arrive(const Route& route, ScreenArgs args) {
  if (route.id == FuncType::Point) {
    // Kept here so that needsReply finds the list next time and skips the request.
    PlayMgr::getInstance().setPointData(wire::decode<GetPoints::Reply>(args.payload).List);
  } else if (route.id == FuncType::Shop) {
    gameContext().get<Visits>().shopEntered = true;
  }
  if (route.id != FuncType::Army) return show(route, args);

  // Only a player without an army is sent the list of armies.
  if (!args.payload["List"].isNull()) return jumpToLayer(FuncType::ArmyLayerOfArmyList, args);
  // A reply with neither key leads to no screen, so the waiting parts are released.
  if (args.payload["MyArmy"].isNull()) return giveUp();
  // Only the tab and the MyArmy part are handed on. The target route has no gate, NPC or command,
  // so this second jump goes straight to show.
  jumpToLayer(FuncType::ArmyLayerOfArmy, {.tab = args.tab, .payload = args.payload["MyArmy"]});
}

void NavigationMgr::show(const Route& route, const ScreenArgs& args) const {
  Data& data = Data::getInstance();
  // Must run before the new screen is added, or the search by name could remove that one too.
  if (route.exclusive && !args.keepOpen) closeExclusiveScreens();
  if (route.id == FuncType::Vip && data.Status == GameStatus::Battle) {
    ScreenRequests::getInstance().coveringBattle.emit();
  }

  Node& parent = route.onTopNode ? *data.maxOrderLayer : *data.mScene;
  const ScopedDecodingAhead drawnAtOnce;
  // at() throws for an id without a maker; jumpToLayer has ruled that out before any request.
  Node& screen = parent.addChild(m_makers.at(route.id)(args));
  // A requested order counts under the scene only; on the top node it is ignored.
  if (args.zOrder && !route.onTopNode) screen.setZOrder(*args.zOrder);
  // The loading screen after a battle waits for this mark.
  if (data.LastOpenLayer || route.id == FuncType::Point) data.LastOpenLayerStatus = true;
}

}  // namespace dusk
