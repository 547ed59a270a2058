/*
 * Registers the builders of the two army screens. Each decodes its own record type, so the payload
 * must match the function type with which the screen is opened.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/army/ArmyLayer.h"
#include "screens/army/ArmyListLayer.h"

namespace dusk {

void wireArmy(Game&) {
  NavigationMgr& navigator = NavigationMgr::getInstance();
  navigator.registerScreen(FuncType::ArmyLayerOfArmy, [](const ScreenArgs& args) {
    return make<ArmyLayer>(wire::decode<MyArmyRecord>(args.payload), args.tab);
  });
  navigator.registerScreen(FuncType::ArmyLayerOfArmyList, [](const ScreenArgs& args) {
    return make<ArmyListLayer>(wire::decode<ArmyListing>(args.payload));
  });
}

}  // namespace dusk
