/*
 * Registers the builder of the title screen, which decodes the GetTitles reply from the payload.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/title/TitleLayer.h"

namespace dusk {

void wireTitles(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Title, [](const ScreenArgs& args) {
    return make<TitleLayer>(wire::decode<GetTitles::Reply>(args.payload));
  });
}

}  // namespace dusk
