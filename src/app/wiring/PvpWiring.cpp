/*
 * Registers the builder of the arena screen, which decodes the GetArena reply from the payload.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/pvp/PvpLayer.h"

namespace dusk {

void wirePvp(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Pvp, [](const ScreenArgs& args) {
    return make<PvpLayer>(wire::decode<GetArena::Reply>(args.payload));
  });
}

}  // namespace dusk
