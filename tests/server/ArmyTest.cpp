/*
 * Follows an army from application or founding through membership, donations and city fights to
 * its end. Most tests found an army first and then act as its commander; edit() supplies what
 * would take long to reach by play, such as applicants, a full roster or a city one point short of
 * falling. Time matters throughout: letTownCatchUp() lets the seeded players act, while moving now
 * turns over the daily limits, the wait after leaving and the weekly city fight. The fixture
 * therefore starts on a fixed weekday.
 */
#include "rules/protocol/commands/Account.h"
#include "rules/protocol/commands/Army.h"
#include "rules/protocol/commands/Battle.h"
#include "server/storage/Store.h"
#include "server/world/Calendar.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;

class ArmyTest : public ServerTest {
 protected:
  ArmyTest() {
    now = server::Calendar::parse("2025-03-05 15:00");  // a Wednesday afternoon
    // The clock is set before the restart, so the server comes up in the chosen week. The login
    // must follow, as the tests then act for that player.
    restartServer();
    login();
    setLevel(40);
    letTownCatchUp(0);  // the town's clock starts
  }
  // Also sets the gold and silver back to fixed sums, so a call in the middle of a test undoes
  // earlier spending. The founding test counts on the 1000 gold.
  void setLevel(int level) {
    edit([&](Call& call) {
      call.player().user().Lv = level;
      call.player().user().Gold = 1000;
      call.player().user().Coin = 200000;
    });
  }
  // A seeded player of this world without an army, old enough for one.
  int freeRival() {
    int found = 0;
    edit([&](Call& call) {
      for (const int rival : call.store.rivals(call.world)) {
        // Takes the first match and keeps it; 0 means that no seeded player fits.
        if (!found && !server::town::armyOf(call, rival) && call.player(rival).user().Lv >= 30) found = rival;
      }
    });
    return found;
  }
  // The player must already have an army, as the result of armyOf is dereferenced unchecked.
  void makeApply(int rival) {
    edit([&](Call& call) { server::town::armyOf(call, call.uid())->Applicants.push_back(rival); });
  }
};

TEST_F(ArmyTest, ASeededCommanderAnswersAnApplicationWithinAMinute) {
  const GetArmy::Reply none = send(GetArmy{});
  ASSERT_FALSE(none.MyArmy);
  ASSERT_FALSE(none.List->empty());
  EXPECT_EQ(none.State, army::kMayApply);
  EXPECT_EQ(none.List->front().Rank, 1);

  // Apply to every army but a full one; one at least takes the player.
  for (const ArmyListRow& row : *none.List) {
    // 20 members make an army full, and the application is sent only where there is room.
    if (row.Num < 20) send(ApplyToArmy{row.ArmyId});
  }
  // Asks the army at the end of the list a second time, which needs it to have had room in the
  // loop above.
  EXPECT_EQ(refusal(ApplyToArmy{none.List->back().ArmyId}), ErrorCode::AlreadyApplied);
  EXPECT_EQ(send(GetArmyRanking{1, 30}).List.back().State, 1);
  // The answer comes from a seeded commander, who acts only when the town's time moves on.
  letTownCatchUp(60);
  const GetArmy::Reply mine = send(GetArmy{});
  ASSERT_TRUE(mine.MyArmy);
  EXPECT_EQ(mine.MyArmy->DutyId, server::kSoldierPost);
  // An absent ArmyId and 0 both count as no army, hence value_or(0).
  EXPECT_EQ(send(GetUser{}).User.ArmyId.value_or(0) != 0, true) << "the user record knows the army at once";

  // Leaving shuts the door for a day.
  const LeaveArmy::Reply left = send(LeaveArmy{});
  EXPECT_EQ(left.State, army::kMayNotApply);
  EXPECT_EQ(send(GetUser{}).User.ArmyId, 0);
  // During the wait the refusal is AlreadyInArmy although the player has left, and it bars
  // founding as well as applying.
  EXPECT_EQ(refusal(ApplyToArmy{left.List.front().ArmyId}), ErrorCode::AlreadyInArmy);
  EXPECT_EQ(refusal(FoundArmy{"新军"}), ErrorCode::AlreadyInArmy);
  now += server::Calendar::kDay;
  EXPECT_EQ(send(GetArmy{}).State, army::kMayApply);
}

TEST_F(ArmyTest, FoundingChargesTheStoneOrTheGoldAndChecksLevelAndName) {
  // Level 34 is refused and 40 accepted. The level is raised before the names are tried, so that
  // the later refusals can only concern the name.
  setLevel(34);
  EXPECT_EQ(refusal(FoundArmy{"新军"}), ErrorCode::ArmyNeedsLevel);
  setLevel(40);
  // An empty name, one of nine characters and one with a space.
  for (const char* name : {"", "一二三四五六七八九", "a b"})
    EXPECT_EQ(refusal(FoundArmy{name}), ErrorCode::NameUnfit);
  // The name is read from the list, so it surely belongs to an existing army.
  EXPECT_EQ(refusal(FoundArmy{send(GetArmy{}).List->front().Name}), ErrorCode::NameTaken);

  edit([](Call& call) { call.player().grant(item::kArmyStone, 1); });
  const FoundArmy::Reply stone = send(FoundArmy{"新军"});
  // The stone is used before gold is touched, so the full 1000 remains.
  EXPECT_EQ(stone.Gold, 1000) << "the stone pays";
  EXPECT_EQ(stone.MyArmy.DutyId, server::kCommanderPost);
  EXPECT_EQ(stone.MyArmy.Num, 1);
  EXPECT_EQ(send(GetUser{}).User.ArmyId.value_or(0) != 0, true);

  send(LeaveArmy{});  // the commander alone disbands it
  // Disbanding brings the same wait as leaving, so a day must pass before founding again.
  now += server::Calendar::kDay;
  // The stone is spent by now, and the name is free again because its army is gone.
  EXPECT_EQ(send(FoundArmy{"新军"}).Gold, 1000 - army::kFoundGold) << "without a stone, the gold";
}

TEST_F(ArmyTest, OnlyTheCommanderRulesAndTheCapHolds) {
  send(FoundArmy{"新军"});
  const int rival = freeRival();
  ASSERT_NE(rival, 0);
  makeApply(rival);
  const auto requests = send(GetArmyRequests{}).List;
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests.front().Gx);
  send(AcceptArmyRequest{rival});
  // Accepting removes the application, so a second attempt finds no applicant.
  EXPECT_EQ(refusal(AcceptArmyRequest{rival}), ErrorCode::ApplicantGone);
  const auto members = send(GetArmyMembers{}).List;
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members.front().Uid, uid());
  // A commander can leave only when he is the last member, which disbands the army; here one other
  // remains.
  EXPECT_EQ(refusal(LeaveArmy{}), ErrorCode::CommanderNotAlone);

  send(WriteArmyNotice{"周六攻城"});
  EXPECT_EQ(send(GetArmy{}).MyArmy->Notice, "周六攻城");
  EXPECT_EQ(refusal(WriteArmyNotice{std::string(61, 'a')}), ErrorCode::NoticeTooLong);

  // The member may do none of it.
  makeApply(freeRival());
  const int other = login("member").User.UId.value();
  // call.uid() is now the new login, so the commander's army is looked up through the member
  // accepted earlier.
  edit([&](Call& call) { server::town::joinArmy(call, server::town::armyOf(call, rival)->Id, call.uid()); });
  EXPECT_EQ(refusal(GetArmyRequests{}), ErrorCode::NotArmyCommander);
  EXPECT_EQ(refusal(ExpelArmyMember{rival}), ErrorCode::NotArmyCommander);
  // An empty notice would not be too long, so the refusal rests on the post alone.
  EXPECT_EQ(refusal(WriteArmyNotice{""}), ErrorCode::NotArmyCommander);
  login();
  send(ExpelArmyMember{other});
  EXPECT_EQ(refusal(ExpelArmyMember{other}), ErrorCode::NotArmyMember);
  // The commander gets the same answer for himself as for a stranger, so he cannot expel himself.
  EXPECT_EQ(refusal(ExpelArmyMember{uid()}), ErrorCode::NotArmyMember);

  // A full army takes nobody.
  const int late = freeRival();
  makeApply(late);
  edit([&](Call& call) {
    server::Army& army = *server::town::armyOf(call, call.uid());
    // Two members are left, the commander and the first rival, so 18 invented ones are added.
    // Their ids follow the growing size, 100002 to 100019, and so stay distinct.
    while (army.Members.size() < 20)
      army.Members.push_back({.Uid = 100000 + static_cast<int>(army.Members.size())});
  });
  // The late player has a valid application, which leaves the full roster as the only reason to
  // refuse.
  EXPECT_EQ(refusal(AcceptArmyRequest{late}), ErrorCode::OwnArmyFull);
}

TEST_F(ArmyTest, DonationsCountByDayAndRaiseTheLevelAndThePostRewardComesOnce) {
  send(FoundArmy{"新军"});
  edit([](Call& call) {
    call.player().user().Gold = 1000;
    call.player().user().Coin = 1'000'000;
  });
  DonateToArmy::Reply last;
  for (int n = 0; n < army::kDonationsPerDay; ++n) last = send(DonateToArmy{DonateToArmy::kGold});
  EXPECT_EQ(refusal(DonateToArmy{DonateToArmy::kGold}), ErrorCode::NoGoldDonationsLeft);
  // Each reply carries the state after its donation, so the last one shows the sum of all five.
  EXPECT_EQ(last.Gold, 1000 - 5 * army::kDonationGold);
  EXPECT_EQ(last.MyGx, 5 * army::kDonationGoldGx);
  for (int n = 0; n < army::kDonationsPerDay; ++n) last = send(DonateToArmy{DonateToArmy::kSilver});
  // Gold and silver have separate daily counts: the five silver donations went through after the
  // gold ones had run out.
  EXPECT_EQ(refusal(DonateToArmy{DonateToArmy::kSilver}), ErrorCode::NoSilverDonationsLeft);
  EXPECT_EQ(last.Coin, 1'000'000 - 5 * army::kDonationSilver);
  // Five times 100 for gold and five times 70 for silver make 850, still below the 1400 of the
  // next level.
  EXPECT_EQ(last.Gx, 500 + 350);
  EXPECT_EQ(last.Level, 1);
  EXPECT_EQ(send(GetArmy{}).MyArmy->GxGoldNum, 0);

  now += server::Calendar::kDay;
  // A copy taken before today's donations and the claim; its RewardState is checked further down.
  const MyArmyRecord tomorrow = *send(GetArmy{}).MyArmy;
  EXPECT_EQ(tomorrow.GxGoldNum, army::kDonationsPerDay);
  send(DonateToArmy{DonateToArmy::kGold});
  send(DonateToArmy{DonateToArmy::kGold});
  send(DonateToArmy{DonateToArmy::kGold});
  send(DonateToArmy{DonateToArmy::kGold});
  send(DonateToArmy{DonateToArmy::kGold});
  // The five gold donations bring 850 to 1350. This one makes 1420, which reaches 1400 and raises
  // the level with 20 left over.
  send(DonateToArmy{DonateToArmy::kSilver});
  last = send(DonateToArmy{DonateToArmy::kSilver});
  EXPECT_EQ(last.Level, 2) << "1400 reached";
  // The price of the level is subtracted and the rest carries on: 20 + 70 = 90.
  EXPECT_EQ(last.Gx, 850 + 640 - 1400);

  EXPECT_EQ(tomorrow.RewardState, 0);
  const RewardReply reward = send(ClaimPostReward{});
  EXPECT_FALSE(reward.goods().empty());
  EXPECT_EQ(refusal(ClaimPostReward{}), ErrorCode::PostRewardTaken);
  EXPECT_EQ(send(GetArmy{}).MyArmy->RewardState, 1);
}

TEST_F(ArmyTest, ACityFallsAtItsGoalPaysFromTheNextDayAndIsFreeAgainAfterSaturday) {
  send(FoundArmy{"新军"});
  // The stage to enter and the city it belongs to; the stage number goes to the battle commands,
  // the city number to the army records and the reward.
  const int copy = 1583, city = 1;
  edit([&](Call& call) {
    server::Army& army = *server::town::armyOf(call, call.uid());
    // Points are kept per city and per army week, so they are written under the current week or
    // they would not count.
    army.CityPoints[city].at(call.calendar().armyWeek()) = 19;  // one short of the goal
    // Removes any holder, as a held city cannot be entered.
    call.town<server::Armies>().Cities.erase(city);
  });
  const auto enter = [&] {
    EnterStage::Reply reply = send(EnterStage{copy});
    // The server may ask for the slider check instead of starting the battle; once it is passed,
    // the stage has to be entered again.
    if (reply.State == EnterStage::Reply::kCheckFirst) {
      send(PassSliderCheck{});
      reply = send(EnterStage{copy});
    }
  };
  enter();
  send(ReportBattle{.Id = copy, .IfWin = ReportBattle::kWon});
  // The win made 19 + 1 = 20 and the city fell at once. A held city is closed to its own holder
  // too.
  EXPECT_EQ(refusal(EnterStage{copy}), ErrorCode::CityHeld);

  auto status = send(GetCityFight{}).Lits;
  ASSERT_EQ(status.size(), 7u);
  EXPECT_EQ(status[0].HoldArmyName, "新军");
  EXPECT_EQ(status[0].OurPoint, 20);
  EXPECT_EQ(status[0].DayAward, kCityNothing) << "not on the day of the capture";
  EXPECT_EQ(refusal(ClaimCityReward{city}), ErrorCode::CityRewardNotDue);
  // Holding the city gives the player 5 here, and it goes back to 0 when the city is freed.
  EXPECT_EQ(send(GetUser{}).User.ArmyHurt, 5);

  now += server::Calendar::kDay;
  EXPECT_EQ(send(GetCityFight{}).Lits[0].DayAward, kCityRewardWaits);
  EXPECT_FALSE(send(ClaimCityReward{city}).goods().empty());
  EXPECT_EQ(send(GetCityFight{}).Lits[0].DayAward, kCityRewardTaken);
  // A reward already taken is refused with the same error as one not yet due.
  EXPECT_EQ(refusal(ClaimCityReward{city}), ErrorCode::CityRewardNotDue);

  // Saturday afternoon of the same week: the holder and the points are both cleared by then.
  now = server::Calendar::parse("2025-03-08 14:00");
  status = send(GetCityFight{}).Lits;
  EXPECT_EQ(status[0].HoldArmyName, "");
  EXPECT_EQ(status[0].OurPoint, 0);
  EXPECT_EQ(send(GetUser{}).User.ArmyHurt, 0);
}

TEST_F(ArmyTest, ACityTakesTwoTriesADayOnePerCityWithinTheHours) {
  send(FoundArmy{"新军"});
  // With no holders left, CityHeld cannot hide the refusals this test is about.
  edit([](Call& call) { call.town<server::Armies>().Cities.clear(); });
  // Each try is a battle lost.
  const auto tryCity = [&](int copy) -> std::optional<ErrorCode> {
    // refusal() really sends the command, so an empty result means that the stage has been entered
    // and the battle must be ended below.
    if (const auto error = refusal(EnterStage{copy})) return error;
    send(ReportBattle{.Id = copy, .IfWin = ReportBattle::kLost});
    return std::nullopt;
  };
  EXPECT_EQ(tryCity(1583), std::nullopt);
  // One of the day's two tries is still left here, so the refusal concerns the city, not the
  // total.
  EXPECT_EQ(tryCity(1583), ErrorCode::CityTriedToday);
  EXPECT_EQ(tryCity(1584), std::nullopt);
  // This city has not been tried, but the two before it used up the day.
  EXPECT_EQ(tryCity(1585), ErrorCode::NoCityTriesLeft);
  now = server::Calendar::parse("2025-03-06 09:59");
  // A new day has begun and the tries are back, so only the hour stands in the way; one minute
  // later the fight is open.
  EXPECT_EQ(tryCity(1585), ErrorCode::CityFightClosed);
  now = server::Calendar::parse("2025-03-06 10:00");
  EXPECT_EQ(tryCity(1583), std::nullopt);

  send(LeaveArmy{});
  // The hour is right, a try is left and this city is untouched today, so the missing army is the
  // only reason.
  EXPECT_EQ(tryCity(1584), ErrorCode::StageNeedsArmy);
}

}  // namespace
}  // namespace dusk::test
