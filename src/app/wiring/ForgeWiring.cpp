/*
 * Registers the forge screen and gives the hub's guides the function that answers whether a weapon
 * or equipment can be upgraded.
 */
#include "app/wiring/Topics.h"
#include "hub/guide/HubGuides.h"
#include "hub/navigation/NavigationMgr.h"
#include "screens/forge/ForgeHelper.h"
#include "screens/forge/ForgeLayer.h"

namespace dusk {

void wireForge(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Recast,
                                              [](const ScreenArgs&) { return make<ForgeLayer>(); });
  HubGuides::questions().ifWeaponOrEquipCanUpgrade = ForgeHelper::ifWeaponOrEquipCanUpgrade;
}

}  // namespace dusk
