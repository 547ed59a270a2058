/*
 * Registers the rank list, the hall of fame and the achievement board. Each builder decodes a
 * different reply type from the payload, so whoever opens a board must have fetched the matching
 * reply first; ChengJu, for one, expects that of GetFirstToReach.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/achievement/AchievementLayer.h"
#include "screens/halloffame/HallOfFameLayer.h"
#include "screens/ranklist/RankListLayer.h"

namespace dusk {

void wireBoards(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Rank, [](const ScreenArgs& args) {
    return make<RankListLayer>(wire::decode<GetLeaderboard::Reply>(args.payload));
  });
  NavigationMgr::getInstance().registerScreen(FuncType::HallOfFame, [](const ScreenArgs& args) {
    return make<HallOfFameLayer>(wire::decode<GetFlowerRanks::Reply>(args.payload));
  });
  NavigationMgr::getInstance().registerScreen(FuncType::ChengJu, [](const ScreenArgs& args) {
    return make<AchievementLayer>(wire::decode<GetFirstToReach::Reply>(args.payload));
  });
}

}  // namespace dusk
