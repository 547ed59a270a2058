/*
 * Plays the army screens by touch and holds what they show against the server's own records. The
 * first half joins, founds, runs and leaves an army from the hub; the second half challenges a
 * city, fights the battle and follows the way back. Steps go through the client's screens, while
 * edits on the server prepare a state or read the result. Several tests log in again at the end,
 * so that the client's state has to come from the server and not from what the screens remembered.
 */
#include "engine/widget/Text.h"
#include "journeys/BackpackJourney.h"
#include "journeys/BattleJourney.h"
#include "rules/protocol/commands/Army.h"
#include "server/storage/Store.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

// Compares two views of one membership: the army in the server's records and the ArmyId in the
// client's user record. They can differ for a moment, so tests wait before they compare them.
class ArmyJourney : public BackpackJourney {
 protected:
  // The player's army on the server, or none.
  std::optional<server::Army> armyOnServer() {
    std::optional<server::Army> army;
    // The army is copied out during the edit, so the result is a snapshot: call this again after
    // each step instead of keeping an earlier answer.
    edit([&](server::Call& call) {
      if (const server::Army* found = server::town::armyOf(call, call.uid())) army = *found;
    });
    return army;
  }
  int armyIdInClient() const { return Data::getInstance().userList.ArmyId; }
  void openArmy() { play({"open Army", "wait 2.5"}); }
  // A seeded player without an army, who asks to join the player's.
  int botApplies() {
    // Zero means that nobody is chosen yet, so the first rival without an army is kept and later
    // ones are passed over. The player must already have an army, since its pointer is used
    // unchecked below.
    int asker = 0;
    edit([&](server::Call& call) {
      for (const int rival : call.store.rivals(call.world)) {
        if (!asker && !server::town::armyOf(call, rival)) asker = rival;
      }
      server::town::armyOf(call, call.uid())->Applicants.push_back(asker);
    });
    return asker;
  }
};

TEST_F(ArmyJourney, AppliedToArmiesTheSeededCommanderTakesThePlayerAndLeavingEndsInTheList) {
  enterHub(40, [](server::Call&) {});
  openArmy();
  ASSERT_TRUE(sees("ArmyListLayer"));
  for (int cell = 1; cell <= 3; ++cell) tap("cell" + std::to_string(cell) + "_Image/request_Button");
  EXPECT_EQ(sent(ApplyToArmy::kCommand).size(), 3u);
  // The answer comes from the town's own turn, not from the requests, so the clock has to run
  // before the server is asked.
  play("wait 60");
  waitForTown([&] { return armyOnServer().has_value(); });
  ASSERT_TRUE(armyOnServer()) << "a seeded commander answers within a minute";

  play({"tap Button_return", "wait 1"});
  openArmy();
  ASSERT_TRUE(sees("ArmyLayer"));
  EXPECT_EQ(armyIdInClient(), armyOnServer()->Id) << "the user record follows the server's word";

  tap("breakOut_Button");
  confirm();
  EXPECT_TRUE(sees("ArmyListLayer"));
  EXPECT_FALSE(armyOnServer());
  play("wait 1");
  EXPECT_EQ(armyIdInClient(), 0) << "chat must not keep the old army";

  launch();
  logIn();
  openArmy();
  EXPECT_TRUE(sees("ArmyListLayer"));
}

TEST_F(ArmyJourney, AFounderAcceptsDonatesClaimsWritesExpelsAndDisbands) {
  enterHub(40, [](server::Call&) {});
  const int gold = Data::getInstance().getGoldNum();
  openArmy();
  tap("createArmy_Button");
  play({"tap armyName_TextField", "type 夜行军", "wait 0.5"});
  confirm();
  ASSERT_TRUE(sees("ArmyLayer"));
  ASSERT_TRUE(armyOnServer());
  EXPECT_EQ(armyOnServer()->Name, "夜行军");
  // Gold is compared with the amount read before founding, so the starting sum does not matter.
  EXPECT_EQ(Data::getInstance().getGoldNum(), gold - army::kFoundGold);
  EXPECT_EQ(armyIdInClient(), armyOnServer()->Id);

  // A seeded player's application, accepted on the request tab.
  const int asker = botApplies();
  tap("requestList_Image");
  tap("accept_Button");
  ASSERT_EQ(armyOnServer()->Members.size(), 2u);
  // A new member is appended, so the founder stays first and the applicant is last.
  EXPECT_EQ(armyOnServer()->Members.back().Uid, asker);

  tap("armyInfo_Image");
  tap("goldDonate_Button");
  confirm();
  tap("silverDonate_Button");
  confirm();
  // Both donations add to the same Gx, so the sum proves that each one counted exactly once.
  EXPECT_EQ(armyOnServer()->Gx, army::kDonationGoldGx + army::kDonationSilverGx);
  tap("getAwart_Button");
  EXPECT_EQ(sent(ClaimPostReward::kCommand).size(), 1u);
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1"});

  // The notice is written in its field; leaving it untouched sends nothing.
  play({"tap notic_TextField", "wait 0.3", "tap armyName_Text", "wait 1"});
  EXPECT_TRUE(sent(WriteArmyNotice::kCommand).empty());
  // Return ends the typing, and only then is the changed notice sent.
  play({"tap notic_TextField", "type 周六集合", "key return down", "key return up", "wait 1.5"});
  EXPECT_EQ(armyOnServer()->Notice, "周六集合");

  tap("memberList_Image");
  // The second row is the accepted applicant; the first is the founder.
  tap("cell2_Image/delete_Button");
  EXPECT_EQ(armyOnServer()->Members.size(), 1u);

  tap("armyInfo_Image");
  // The button that lets a member leave ends the army here, because the founder is its only member
  // again.
  tap("breakOut_Button");
  confirm();
  EXPECT_FALSE(armyOnServer());
  EXPECT_TRUE(sees("ArmyListLayer"));

  launch();
  logIn();
  EXPECT_EQ(armyIdInClient(), 0);
}

// The name arrives after the card is laid out; the longest that may be chosen still stays on the card.
TEST_F(ArmyJourney, TheLongestNameThatMayBeChosenStaysOnTheInfoCard) {
  enterHub(40, [](server::Call&) {});
  openArmy();
  tap("createArmy_Button");
  play({"tap armyName_TextField", "type 黄昏之后的守夜人", "wait 0.5"});
  confirm();
  ASSERT_TRUE(sees("ArmyLayer"));
  const Rect card = node("left_Image").worldRect();
  // The cast to a reference throws if the node is not a Text, which fails the test at once.
  const auto& name = dynamic_cast<const Text&>(node("armyName_Text"));
  const Rect box = name.worldRect();
  EXPECT_EQ(name.text(), "黄昏之后的守夜人");
  EXPECT_TRUE(card.x <= box.x && box.right() <= card.right())
      << box.x << ".." << box.right() << " on a card of " << card.x << ".." << card.right();
  // The box lying on the card is not enough, as text can be wider than its box. Both checks
  // together keep the name on the card.
  EXPECT_LE(name.textSize().width, box.width);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// Starts on the city tab with a challenge on offer; each test founds its army on the server before
// the hub is reached.
class ArmyCityJourney : public BattleJourney {
 protected:
  // Challenges the city on show and wins, back to the city tab.
  void winChallenge() {
    play({"tap challenge_Button", "wait 1"});
    // The field can only be cleared once the battle runs, and the exit is taken after that.
    await([] { return status() == GameStatus::Battle; });
    clearField();
    leaveByExit();
    play({"until Button_getReward 20", "tap Button_getReward"});
    awaitHub();
    await([this] { return sees("ArmyLayer") && sees("ArmyFightRight_Panel"); });
  }
};

TEST_F(ArmyCityJourney, AWonChallengeRaisesTheCityPointsAndTheBattleReturnsToTheCityTab) {
  arrive(60, [](server::Call& call) {
    server::town::foundArmy(call, call.uid(), "夜行军");
    // With no city held at the start, the seeded armies cannot decide what the tab offers.
    call.town<server::Armies>().Cities.clear();
  });
  play({"open Army", "wait 2.5", "tap armyFight_Image", "wait 1.5"});
  ASSERT_TRUE(sees("challenge_Button"));
  winChallenge();

  int points = 0;
  editAccount([&](server::Call& call) {
    // Points are kept by city and then by army week, so only this week's count is read.
    points = server::town::armyOf(call, call.uid())->CityPoints.at(1).in(call.calendar().armyWeek());
  });
  EXPECT_EQ(points, 1);
  EXPECT_TRUE(sees("\"1/20\"")) << "the tab shows the fresh status";

  loginAgain();
  play({"open Army", "wait 2.5", "tap armyFight_Image", "wait 1.5"});
  EXPECT_TRUE(sees("\"1/20\""));
}

// The win that brings the points to the goal takes the city, whose reward waits from the next day.
TEST_F(ArmyCityJourney, ATakenCityPaysItsRewardOnTheNextDay) {
  arrive(60, [](server::Call& call) {
    const int army = server::town::foundArmy(call, call.uid(), "夜行军");
    call.town<server::Armies>().Cities.clear();
    const ArmyFightRow* city =
        call.tables.ArmyFight.findIf([](const ArmyFightRow& row) { return row.CityId == 1; });
    // One point short of the goal: with a goal of 20 the city stands at 19, and the single win
    // makes 20. The points must be entered under the current army week, or the win would not
    // complete them.
    call.town<server::Armies>().List.at(army).CityPoints[1].at(call.calendar().armyWeek()) = city->Goal - 1;
  });
  play({"open Army", "wait 2.5", "tap armyFight_Image", "wait 1.5"});
  winChallenge();
  int holder = 0, own = 0;
  editAccount([&](server::Call& call) {
    holder = call.town<server::Armies>().holderOf(1, call.calendar().armyWeek());
    own = server::town::armyOf(call, call.uid())->Id;
  });
  ASSERT_EQ(holder, own) << "the city is taken";
  EXPECT_TRUE(sees("\"夜行军\""));
  EXPECT_FALSE(sees("getReward_Button")) << "nothing on the day of the capture";

  // A whole day ahead reaches the next calendar day whatever the hour is now.
  play({"tap Button_return", "wait 1", "clock +24h", "wait 1"});
  play({"open Army", "wait 2.5", "tap armyFight_Image", "wait 1.5"});
  ASSERT_TRUE(sees("getReward_Button"));
  const int gold = Data::getInstance().getGoldNum();
  play({"tap getReward_Button", "wait 1", "until confirm_Button 5", "tap confirm_Button", "wait 1"});
  int claimed = 0, today = 0;
  editAccount([&](server::Call& call) {
    // The claim is stored as the day on which it was made, by city.
    claimed = call.record<server::ArmyDays>().CityClaimed.at(1);
    today = call.calendar().day();
  });
  EXPECT_EQ(claimed, today);
  EXPECT_GT(Data::getInstance().getGoldNum(), gold);

  // The sum after the claim must survive a new login, which shows that the server credited the
  // same gold as the client.
  const int held = Data::getInstance().getGoldNum();
  loginAgain();
  EXPECT_EQ(Data::getInstance().getGoldNum(), held);
  play({"open Army", "wait 2.5", "tap armyFight_Image", "wait 1.5"});
  EXPECT_FALSE(sees("challenge_Button"));
}

// The army is lost while the battle runs: the way back ends in the list of armies, and the loading screen
// lets go.
TEST_F(ArmyCityJourney, AnArmyLostDuringTheBattleLeadsBackToTheListOfArmies) {
  arrive(60, [](server::Call& call) {
    server::town::foundArmy(call, call.uid(), "夜行军");
    call.town<server::Armies>().Cities.clear();
  });
  play({"open Army", "wait 2.5", "tap armyFight_Image", "wait 1.5", "tap challenge_Button", "wait 1"});
  await([] { return status() == GameStatus::Battle; });
  // The army is left on the server only, after the battle has begun, so the client still returns
  // as a member.
  editAccount([](server::Call& call) { server::town::leaveArmy(call, call.uid()); });
  clearField();
  leaveByExit();
  // winChallenge cannot serve here: it waits for the city tab, which does not come back without an
  // army.
  play({"until Button_getReward 20", "tap Button_getReward"});
  awaitHub();
  await([this] { return sees("ArmyListLayer"); });
}

}  // namespace
}  // namespace dusk::test
