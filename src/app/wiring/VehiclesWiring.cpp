/*
 * Registers the builder of the vehicles screen, which takes nothing from the arguments.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "screens/carrier/CarrierLayer.h"

namespace dusk {

void wireVehicles(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Carrier,
                                              [](const ScreenArgs&) { return make<CarrierLayer>(); });
}

}  // namespace dusk
