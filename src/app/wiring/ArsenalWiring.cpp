/*
 * Registers the builder of the munitions screen, which is handed the tab from the caller's
 * arguments.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "screens/arsenal/MunitionsLayer.h"

namespace dusk {

void wireArsenal(Game&) {
  NavigationMgr::getInstance().registerScreen(
      FuncType::Arsenal, [](const ScreenArgs& args) { return make<MunitionsLayer>(args.tab); });
}

}  // namespace dusk
