// Two real players of one world meet in the arena: each is matched with the other and fights a copy of the
// other's hero, as the other has fitted it out.

#include <fmt/format.h>

#include "journeys/TwoPlayers.h"
#include "rules/protocol/commands/Arena.h"
#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/wire/Codec.h"
#include "server/dispatch/Call.h"
#include "server/model/Outfit.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

using ArenaBetweenPlayers = TwoPlayers;

// The opponent of each arena result that the player sent.
std::vector<int> reportedOpponents(PilotProcess& player) {
  std::vector<int> opponents;
  const wire::Value answer = player.run("sent");
  for (const wire::Value& sent : *answer["sent"].as<wire::Value::Array>()) {
    if (sent["c"] == wire::Value(ReportArena::kCommand))
      opponents.push_back(wire::decode<ReportArena>(sent["p"]).Uid);
  }
  return opponents;
}

TEST_F(ArenaBetweenPlayers, EachFightsACopyOfTheOthersHero) {
  start({.voice = false, .level = 30});
  for (int player = 0; player < 2; ++player) {
    edit(player, [player](server::Call& call) {
      call.player().user().Coin = 100'000;
      // Far above the town's scores, which its own fights move, so that the two are each other's nearest.
      auto& standing = call.record<server::ArenaStanding>();
      standing.Season = call.calendar().season();
      standing.Score = 5000;
      server::fitOut(call, call.uid(), kLeadHero,
                     {.gun = player == 0 ? GUN_TYPE::SHOTGUN : GUN_TYPE::SNIPER});
    });
    restart(player);
  }
  for (int player = 0; player < 2; ++player) {
    SCOPED_TRACE(player);
    PilotProcess& game = player == 0 ? first() : second();
    const int other = 1 - player;
    openArena(game);
    matchWith(game, nameOf(other));
    game.play({"tap pk_Button", "until UIBattle 30", "wait 1"});
    int pending = 0;
    edit(player, [&](server::Call& call) { pending = call.record<server::ArenaStanding>().Pending; });
    EXPECT_EQ(pending, uidOf(other));
    EXPECT_TRUE(game.sees(fmt::format("\"{}\"", nameOf(other)), 2)) << "the opponent's name over his life";
    const wire::Value fought = game.run("fight 400");
    EXPECT_NE(fought["result"], wire::Value("timeout")) << fought.dump();
    EXPECT_EQ(reportedOpponents(game), std::vector<int>{uidOf(other)});
    EXPECT_TRUE(game.sees("Button_pack", 60) || game.sees("left_Button", 1));
  }
}

}  // namespace
}  // namespace dusk::test
