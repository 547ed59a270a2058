#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/signin/QdLayer.h"

namespace dusk {

void wireDaily(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Qd, [](const ScreenArgs& args) {
    return make<QdLayer>(wire::decode<GetSignIn::Reply>(args.payload));
  });
}

}  // namespace dusk
