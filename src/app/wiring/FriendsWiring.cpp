/*
 * Registers the builder of the friends screen, which takes nothing from the arguments.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "screens/friend/FriendLayer.h"

namespace dusk {

void wireFriends(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Friend,
                                              [](const ScreenArgs&) { return make<FriendLayer>(); });
}

}  // namespace dusk
