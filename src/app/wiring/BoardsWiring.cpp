#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/ranklist/RankListLayer.h"

namespace dusk {

void wireBoards(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Rank, [](const ScreenArgs& args) {
    return make<RankListLayer>(wire::decode<GetLeaderboard::Reply>(args.payload));
  });
}

}  // namespace dusk
