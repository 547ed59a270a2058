#pragma once

#include "journeys/BattleJourney.h"
#include "pilot/Sight.h"
#include "rules/protocol/commands/Arena.h"
#include "server/world/TownRecords.h"

namespace dusk::test {

// A journey in the arena, opened by touch from its keeper in the hub.
class ArenaJourney : public BattleJourney {
 protected:
  void enter(int silver = 10'000, int gold = 100) {
    arrive(30, [=](server::Call& call) {
      call.player().user().Coin = silver;
      call.player().user().Gold = gold;
    });
  }
  // From the hub, by the arena's keeper, and through the opening until its buttons are there.
  void openArena() {
    // The keeper stands further down the street: walk left until he is in sight.
    for (int step = 0; step < 8 && !sees("npc_pvp"); ++step) play({"tap 40 200", "wait 2"});
    play({"tap npc_pvp", "wait 6"});
    if (!sees("enter_Panel")) play("tap npc_pvp");
    play({"until enter_Panel 5", "wait 0.5", "tap enter_Panel", "until PvpLayer 5"});
    // The buttons come last, once the cards have lit up.
    EXPECT_FALSE(sees("match_Button") || sees("pk_Button"));
    EXPECT_FALSE(sees("Milpower1_Text"));
    await([this] { return sees("match_Button") || sees("pk_Button"); }, 10);
    play("wait 0.5");
  }
  // Long enough for the rival's rows to light up again.
  void tap(const std::string& target) { play({"tap " + target, "wait 1.5"}); }
  server::ArenaStanding standing() {
    server::ArenaStanding kept;
    editAccount([&](server::Call& call) { kept = call.record<server::ArenaStanding>(); });
    return kept;
  }
  UserRecord serverUser() {
    UserRecord user;
    editAccount([&](server::Call& call) { user = call.player().user(); });
    return user;
  }
  static const UserRecord& shownUser() { return Data::getInstance().getUserData(); }
};

}  // namespace dusk::test
