/*
 * Offers the backpack in two ways: as a screen of the navigator, and on request from a battle as a
 * layer on maxOrderLayer that takes the battle's onClose callback.
 */
#include "app/wiring/Topics.h"
#include "battle/flow/BattleUpcalls.h"
#include "core/state/Data.h"
#include "hub/navigation/NavigationMgr.h"
#include "screens/backpack/BackpageLayer.h"

namespace dusk {

void wireBackpack(Game& game) {
  NavigationMgr::getInstance().registerScreen(FuncType::Pack,
                                              [](const ScreenArgs&) { return make<BackpageLayer>(); });
  battleUpcalls().openBackpack.connect(game, [](std::function<void()> onClose) {
    Data::getInstance().maxOrderLayer->add<BackpageLayer>(std::move(onClose));
  });
}

}  // namespace dusk
