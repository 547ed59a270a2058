/*
 * Plays the boss event through the hub's own buttons, from the last seconds of its countdown to a
 * challenge that is used up. The clock is moved to just before the opening hour, the screens are
 * read as a player sees them, and the server's record is checked in between. The steps form one
 * chain, so each needs the state that the one before it left.
 */
#include "engine/widget/Widget.h"
#include "journeys/BackpackJourney.h"
#include "rules/protocol/commands/Events.h"
#include "server/model/WorldBoss.h"
#include "server/world/Calendar.h"

namespace dusk::test {
namespace {

class WorldBossJourney : public BackpackJourney {
 protected:
  // Moves the clock on to that many seconds before the event begins today.
  void comeToBefore(int seconds) {
    // The advance is the gap between now and the target: 15 seconds before 18:00 means that the
    // clock reads 17:59:45.
    const server::Calendar calendar(pilot().clock().wholeSeconds());
    pilot().clock().advance(static_cast<Seconds>(calendar.today(18) - seconds - calendar.now()));
  }
  static bool live(std::string_view name) { return dynamic_cast<Widget&>(node(name)).isTouchEnabled(); }
  server::BossEntry entry() {
    server::BossEntry copy;
    edit([&](server::Call& call) { copy = call.record<server::BossEntry>(); });
    return copy;
  }
};

TEST_F(WorldBossJourney, TheCountdownEndsAtSixThenTheSignedUpFightOnceAndFindTheChallengeUsed) {
  enterHub(20, [](server::Call&) {});
  comeToBefore(15);
  play({"tap Button_huodong", "until modelCell1_Panel 5", "wait 1"});
  EXPECT_TRUE(sees("\"每天 18:00-20:00\"") && sees("\"斩首行动\""));
  EXPECT_FALSE(sees("modelCell1_Panel/onActivity_Image"));

  tap("modelCell1_Panel");
  play({"until signUp_Button 5", "wait 1"});
  const std::string before = text("countDown_Text");
  EXPECT_THAT(before, testing::StartsWith("00:00:"));
  EXPECT_FALSE(live("signUp_Button"));
  EXPECT_TRUE(sees("noSignUp_Text")) << "the empty list of the signed up says so";
  // Two waits of one second have already passed, so 13 more use up the 15 seconds.
  play({"wait 13"});
  EXPECT_FALSE(sees("count_Image"));
  EXPECT_TRUE(live("signUp_Button"));

  tap("signUp_Button");
  ASSERT_EQ(last<SignUpForBoss>().Id, 1);
  EXPECT_TRUE(sees("challenge_Button"));
  EXPECT_THAT(text("name1_Text"), testing::StartsWith("1."));
  EXPECT_FALSE(sees("noSignUp_Text"));
  play({"tap challenge_Button", "wait 8"});
  // The entry is spent once the challenge has begun, before the fight has a result.
  EXPECT_TRUE(entry().Used);
  play("fight 200");
  play({"until WorldBossLayer 90", "until challenge_Button 10", "wait 2"});
  EXPECT_FALSE(live("challenge_Button")) << "the challenge is used";
  expectSameAfterLogin();
  play({"tap Button_huodong", "until modelCell1_Panel 5", "wait 1", "tap modelCell1_Panel",
        "until challenge_Button 5", "wait 1"});
  EXPECT_FALSE(live("challenge_Button"));
}

}  // namespace
}  // namespace dusk::test
