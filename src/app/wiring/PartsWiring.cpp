/*
 * Registers the builder of the parts screen, which takes nothing from the arguments.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "screens/parts/PartLayer.h"

namespace dusk {

void wireParts(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Part,
                                              [](const ScreenArgs&) { return make<PartLayer>(); });
}

}  // namespace dusk
