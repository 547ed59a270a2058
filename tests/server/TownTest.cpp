#include <numeric>

#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/commands/Daily.h"
#include "rules/protocol/commands/Friends.h"
#include "rules/protocol/commands/Mail.h"
#include "server/model/Titles.h"
#include "server/storage/Store.h"
#include "server/world/PostOffice.h"
#include "server/world/Scheduler.h"
#include "server/world/Town.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;

class TownTest : public ServerTest {
 protected:
  // Moves the clock and lets the town catch up with it.
  void moveTo(const char* time) {
    now = server::Calendar::parse(time);
    letTownCatchUp(0);
  }
};

TEST_F(TownTest, ANewPlayerFindsAWelcomeWhoseGiftsAreClaimedOnce) {
  const GetMails::Reply box = send(GetMails{});
  ASSERT_EQ(box.List.size(), 1u);
  ASSERT_TRUE(box.Mail);
  EXPECT_EQ(box.Mail->Id, box.List.front().Id);
  EXPECT_EQ(box.Mail->Type, kMailWithRewards);
  EXPECT_EQ(box.List.front().Content, std::nullopt) << "a summary carries no text";

  const int silver = held(item::kSilver);
  edit([&](Call& call) { server::post::claim(call, box.Mail->Id); });
  EXPECT_EQ(held(item::kSilver), silver + 5000);
  EXPECT_THROW(edit([&](Call& call) { server::post::claim(call, box.Mail->Id); }), server::Refusal);
  EXPECT_EQ(held(item::kSilver), silver + 5000);
  EXPECT_TRUE(send(GetMails{}).List.empty());

  // Logging in again sends no second welcome.
  login();
  EXPECT_TRUE(send(GetMails{}).List.empty());
}

// The server catches the town up before each command, so that what a command shows of the other players
// does not depend on how far the town's own thread has got on the real clock.
TEST_F(TownTest, CatchingUpRunsEveryTurnThatIsDueByTheClockAndOnlyOnce) {
  letTownCatchUp(0);
  now += 2 * server::Scheduler::kHour;
  const auto townDone = [&] {
    std::int64_t done = 0;
    edit([&](Call& call) { done = call.town<server::TownClock>().Done; });
    return done;
  };
  ASSERT_LT(townDone(), now);
  dispatcher->catchUpTown();
  EXPECT_EQ(townDone(), now);

  // Caught up, it has nothing to do until the clock moves.
  edit([&](Call& call) { call.town<server::TownClock>().Done = now - 1; });
  dispatcher->catchUpTown();
  EXPECT_EQ(townDone(), now - 1);
  now += 1;
  dispatcher->catchUpTown();
  EXPECT_EQ(townDone(), now);
}

TEST_F(TownTest, MailIsListedNewestFirstAndAPlainMailCannotBeClaimed) {
  int plain = 0;
  edit(
      [&](Call& call) { plain = server::post::send(call, call.uid(), {.Title = "公告", .Content = "..."}); });
  const GetMails::Reply box = send(GetMails{});
  ASSERT_EQ(box.List.size(), 2u);
  EXPECT_EQ(box.List.front().Id, plain);
  EXPECT_EQ(box.Mail->Type, 0);
  EXPECT_EQ(box.Mail->Rewards, "");
  EXPECT_THROW(edit([&](Call& call) { server::post::claim(call, plain); }), server::Refusal);
}

// The turns of a stretch of time are the same however it is cut up, and more players are online in the
// evening than at night.
TEST(Scheduler, TurnsDependOnlyOnSeedPlayerAndTime) {
  const server::Scheduler scheduler(7);
  std::vector<int> bots(50);
  std::iota(bots.begin(), bots.end(), 3);
  const std::int64_t start = server::Calendar::parse("2025-03-05 00:00");
  const auto whole = scheduler.turns(bots, start, start + server::Calendar::kDay);
  auto pieces = scheduler.turns(bots, start, start + 1000);
  for (std::int64_t from = start + 1000; from < start + server::Calendar::kDay; from += 7777) {
    const auto more = scheduler.turns(bots, from, std::min(from + 7777, start + server::Calendar::kDay));
    pieces.insert(pieces.end(), more.begin(), more.end());
  }
  EXPECT_EQ(pieces, whole);
  EXPECT_TRUE(std::ranges::is_sorted(whole));
  EXPECT_NE(server::Scheduler(8).turns(bots, start, start + server::Calendar::kDay), whole);

  const auto within = [&](int fromHour, int toHour) {
    return std::ranges::count_if(whole, [&](const server::Scheduler::Turn& turn) {
      return turn.time >= start + fromHour * 3600 && turn.time < start + toHour * 3600;
    });
  };
  EXPECT_GT(within(19, 23), 2 * within(2, 6));
  EXPECT_GT(within(0, 24), 2 * static_cast<long>(bots.size()));
}

// The season closes at Monday 00:00: the places get their titles and their prizes by mail, exactly once,
// also when the server stops and starts again.
TEST_F(TownTest, TheArenaSeasonClosesOnceAtItsEnd) {
  moveTo("2025-03-09 20:00");  // a Sunday
  const int me = uid();
  int rival = 0;
  edit([&](Call& call) {
    rival = call.store.rivals(1).front();
    server::town::addArenaScore(call, me, 1500);
    server::town::addArenaScore(call, rival, 900);
  });
  EXPECT_EQ(character().User.RankId, 3);  // 1400 is a captain's score

  moveTo("2025-03-09 23:59");
  EXPECT_EQ(send(GetMails{}).List.size(), 1u) << "only the welcome";
  moveTo("2025-03-10 00:01");
  restartServer();
  moveTo("2025-03-10 09:00");

  const GetMails::Reply box = send(GetMails{});
  ASSERT_EQ(box.List.size(), 2u);
  EXPECT_EQ(box.Mail->Title, "竞技场赛季奖励");
  EXPECT_EQ(box.Mail->CTime, server::Calendar::parse("2025-03-10 00:00"));
  EXPECT_NE(box.Mail->Rewards->find("1000"), std::string::npos) << *box.Mail->Rewards;
  edit([&](Call& call) {
    EXPECT_EQ(call.record<server::TitleRecord>().SeasonRank, 1);
    EXPECT_EQ(call.records().get<server::TitleRecord>(rival).SeasonRank, 2);
    EXPECT_EQ(call.records().get<server::ArenaStanding>(me).scoreIn(call.calendar().season()), 0);
  });
  EXPECT_EQ(character().User.RankId, 3) << "a rank once reached stays";

  // A clock set back closes nothing again.
  moveTo("2025-03-09 23:00");
  moveTo("2025-03-10 10:00");
  EXPECT_EQ(send(GetMails{}).List.size(), 2u);
}

// Each count starts again with its period and only then, also when the server stops between: the day at
// 00:00, the army's week on Saturday at 14:00 and the month on the 1st; a clock set back gives nothing back.
TEST_F(TownTest, CountsStartAgainWithTheirPeriodsAndOnlyThen) {
  moveTo("2025-03-08 13:59");  // a Saturday
  int army = 0;
  edit([&](Call& call) {
    army = server::town::foundArmy(call, call.uid(), "守望者");
    call.town<server::Armies>().List.at(army).CityPoints[1].at(call.calendar().armyWeek()) += 3;
  });
  const auto cityPoints = [&] {
    int points = 0;
    edit([&](Call& call) {
      points = call.town<server::Armies>().List.at(army).CityPoints[1].in(call.calendar().armyWeek());
    });
    return points;
  };
  EXPECT_EQ(send(GiveFlowers{uid(), 2}).FreeFlowers, kFreeFlowersPerDay - 2);
  send(ClaimSignIn{});

  moveTo("2025-03-08 14:00");
  restartServer();
  EXPECT_EQ(cityPoints(), 0);
  EXPECT_EQ(refusal(ClaimSignIn{}), ErrorCode::AlreadySignedIn);
  moveTo("2025-03-08 23:59");
  EXPECT_EQ(send(GiveFlowers{uid(), 1}).FreeFlowers, kFreeFlowersPerDay - 3);
  moveTo("2025-03-09 00:00");
  EXPECT_EQ(send(GiveFlowers{uid(), 1}).FreeFlowers, kFreeFlowersPerDay - 1);
  send(ClaimSignIn{});
  moveTo("2025-03-08 23:00");
  login();  // the stamps of the old session lie ahead of the clock now
  EXPECT_EQ(send(GiveFlowers{uid(), 1}).FreeFlowers, kFreeFlowersPerDay - 2)
      << "the later day's count stands";

  moveTo("2025-03-31 23:59");
  send(ClaimSignIn{});
  EXPECT_EQ(send(GetSignIn{}).Num, 3);
  moveTo("2025-04-01 00:00");
  restartServer();
  const GetSignIn::Reply april = send(GetSignIn{});
  EXPECT_EQ(std::pair(april.Month, april.Num), std::pair(4, 0));
}

// An army's city is fought over by its members alone.
TEST_F(TownTest, OnlyArmyMembersEnterACityStage) {
  const int city = 1583;
  moveTo("2025-03-05 15:00");  // within the hours of the city fight
  EXPECT_EQ(refusal(EnterStage{city}), ErrorCode::StageNeedsArmy);
  edit([&](Call& call) {
    server::town::joinArmy(call, call.town<server::Armies>().List.begin()->first, call.uid());
  });
  EXPECT_EQ(refusal(EnterStage{city}), std::nullopt);
  edit([&](Call& call) { server::town::leaveArmy(call, call.uid()); });
  EXPECT_EQ(refusal(EnterStage{city}), ErrorCode::StageNeedsArmy);
}

}  // namespace
}  // namespace dusk::test
