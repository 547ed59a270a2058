/*
 * Registers the builder of the training camp, which needs the GetInstructors reply as its payload.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/camp/TrainingCampLayer.h"

namespace dusk {

void wireCamp(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::TrainingCamp, [](const ScreenArgs& args) {
    return make<TrainingCampLayer>(wire::decode<GetInstructors::Reply>(args.payload));
  });
}

}  // namespace dusk
