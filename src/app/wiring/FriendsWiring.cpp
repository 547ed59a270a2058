#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/friend/FriendInfoLayer.h"
#include "screens/friend/FriendLayer.h"

namespace dusk {

void wireFriends(Game& game) {
  NavigationMgr::getInstance().registerScreen(FuncType::Friend,
                                              [](const ScreenArgs&) { return make<FriendLayer>(); });
  // The chat's name card asks for a player's profile from below.
  ScreenRequests::getInstance().showPlayer.connect(
      game, [](const wire::Value& player) { FriendInfoLayer::create(wire::decode<PlayerProfile>(player)); });
}

}  // namespace dusk
