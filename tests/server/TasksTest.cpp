/*
 * Tests what brings a player back every day: tasks, the monthly sign-in, activeness chests, level
 * gifts and the world boss. Three fixtures prepare a player of a suitable level, and the boss
 * fixture also sets the clock. Tests send commands and compare replies, error codes and the stored
 * character; where playing would take too long, `edit` writes the progress instead. Time moves
 * only when a test changes `now`, which is how daily allowances, months and event hours are
 * crossed. Many checks build on the gold, stars or sign-ins left by the steps before them, so
 * their order matters.
 */
#include <gmock/gmock.h>

#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/commands/Daily.h"
#include "rules/protocol/commands/Events.h"
#include "rules/protocol/commands/Tasks.h"
#include "server/model/Activeness.h"
#include "server/model/WorldBoss.h"
#include "server/world/Calendar.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;
using enum TaskKind;

class Tasks : public ServerTest {
 protected:
  Tasks() {
    edit([](Call& call) {
      call.player().raiseTo(kLeadHero, kLevel);
      // A known balance lets the tests read prices off it: one payment of 5 leaves 95, two leave
      // 90.
      call.player().user().Gold = 100;
    });
  }

  static constexpr int kLevel = 12;

  // The row of a kind at the player's level and the stars, of its first family.
  const TaskDefRow& rowOf(TaskKind kind, int stars, int level = kLevel) {
    // Only the row's address leaves the edit, so the reference is good for as long as the server's
    // tables are. The kind, stars and level must name an existing row, because the pointer is
    // dereferenced below.
    const TaskDefRow* found = nullptr;
    edit([&](Call& call) {
      found = call.tables.Task.findIf([&](const TaskDefRow& row) {
        return row.Type == static_cast<int>(kind) && row.Hard == stars && row.Lv == level;
      });
    });
    return *found;
  }
  // Fills the progress of the running task without playing it. A task must have been accepted, or
  // `at(0)` throws; a row whose ConditionNum is 0 still gets a progress of 1.
  void finish() {
    edit([](Call& call) {
      auto& task = call.player().character().Tasks.at(0);
      task.Current = std::max(call.tables.Task.at(task.Id).ConditionNum, 1);
    });
  }
  // An empty result means that the player's list doesn't show the task at all, which differs from
  // every stage it could be in.
  std::optional<TaskStage> stateOf(int id) {
    for (const TaskRecord& task : send(GetTasks{}).List)
      if (task.Id == id) return task.State;
    return std::nullopt;
  }
  int gold() { return character().User.Gold; }
};

TEST_F(Tasks, OneTaskRunsAtATimeAndItsClaimPaysTheGroupAndUsesACompletion) {
  const TaskDefRow& daily = rowOf(Everyday, 2);
  const TaskDefRow& other = rowOf(Copy, 1);
  const int before = send(GetTasks{}).TaskTimes.Times1;
  // A row for level 13 isn't offered to a player of level 12.
  EXPECT_EQ(refusal(AcceptTask{rowOf(Everyday, 1, kLevel + 1).Id}), ErrorCode::TaskNotOffered);
  send(AcceptTask{daily.Id});
  EXPECT_EQ(stateOf(daily.Id), TaskStage::Doing);
  EXPECT_EQ(refusal(AcceptTask{other.Id}), ErrorCode::TaskInProgress);
  EXPECT_EQ(refusal(ClaimTask{daily.Id}), ErrorCode::TaskNotDone);
  EXPECT_EQ(refusal(ClaimTask{other.Id}), ErrorCode::TaskNotAccepted);

  finish();
  EXPECT_EQ(stateOf(daily.Id), TaskStage::Done);
  // Once done, a task can't be abandoned any more; the claim below is what clears it.
  EXPECT_EQ(refusal(AbandonTask{daily.Id}), ErrorCode::TaskAlreadyDone);
  const int silver = character().User.Coin;
  const TaskReward reward = send(ClaimTask{daily.Id});
  // An award group can have several rows, so the silver is summed over them. `reward.Coin` is the
  // balance after the claim, hence the silver held before is added.
  int paid = 0;
  edit([&](Call& call) {
    for (const AwardRow& row : call.tables.Award.group(daily.Award))
      paid += row.Item == item::kSilver ? row.Num : 0;
  });
  EXPECT_EQ(reward.Coin, silver + paid);
  EXPECT_TRUE(character().Tasks.empty());
  EXPECT_THAT(*reward.List, testing::Contains(testing::Field(&TaskRecord::State, TaskStage::GetAward)));
  // The claim uses up the completion; `before` was read before the task was accepted.
  EXPECT_EQ(send(GetTasks{}).TaskTimes.Times1, before - 1);
  EXPECT_EQ(refusal(ClaimTask{daily.Id}), ErrorCode::TaskNotAccepted);

  // The family is done for today, at every star, until a completion is bought.
  EXPECT_EQ(refusal(AcceptTask{rowOf(Everyday, 3).Id}), ErrorCode::TaskNotOffered);
  const BuyTaskTimes::Reply bought = send(BuyTaskTimes{Everyday});
  EXPECT_EQ(bought.TaskTimes.Times1, before);
  EXPECT_EQ(bought.Gold, 95);
  // With the completion bought back, the claimed task is no longer listed, and the family can be
  // accepted at other stars again.
  EXPECT_EQ(stateOf(daily.Id), std::nullopt);
  send(AcceptTask{rowOf(Everyday, 3).Id});

  // A new day brings the allowance back.
  now += server::Calendar::kDay;
  EXPECT_EQ(send(GetTasks{}).TaskTimes.Times1, before);
  EXPECT_EQ(refusal(BuyTaskTimes{MainLine}), ErrorCode::BadParameters);
}

TEST_F(Tasks, CatchTheBossStarsAreLoweredOneAtATimeForGoldAndComeBackOnAbandon) {
  // The rows for level 8 are the ones offered to this player of level 12, so the level is given
  // instead of left to the default.
  const TaskDefRow& three = rowOf(CatchBoss, 3, 8);
  const TaskDefRow& two = rowOf(CatchBoss, 2, 8);
  const TaskDefRow& one = rowOf(CatchBoss, 1, 8);
  // The offer starts at three stars. Two can't be accepted before it's lowered to, and one can't
  // be reached by skipping two.
  EXPECT_EQ(refusal(AcceptTask{two.Id}), ErrorCode::TaskNotOffered);
  EXPECT_EQ(refusal(LowerTaskStars{one.Id}), ErrorCode::TaskNotOffered);
  EXPECT_EQ(send(LowerTaskStars{two.Id}).Gold, 95);
  EXPECT_EQ(stateOf(two.Id), TaskStage::SpecialCatchBoss);
  // Lowering replaces the offer: the task with three stars can't be accepted while the one with
  // two stands.
  EXPECT_EQ(refusal(AcceptTask{three.Id}), ErrorCode::TaskNotOffered);
  send(LowerTaskStars{one.Id});
  send(AcceptTask{one.Id});
  EXPECT_EQ(stateOf(one.Id), TaskStage::Doing);
  EXPECT_EQ(refusal(LowerTaskStars{one.Id}), ErrorCode::TaskStarsFixed);

  send(AbandonTask{one.Id});
  EXPECT_EQ(stateOf(one.Id), std::nullopt);
  // Abandoning brings back three stars but not the gold: two steps at 5 each leave 90 of 100.
  send(AcceptTask{three.Id});
  EXPECT_EQ(gold(), 90);

  // One gold less than the price of 5, for lowering as well as for buying a completion.
  edit([](Call& call) { call.player().user().Gold = 4; });
  send(AbandonTask{three.Id});
  EXPECT_EQ(refusal(LowerTaskStars{two.Id}), ErrorCode::GoldShort);
  EXPECT_EQ(refusal(BuyTaskTimes{CatchBoss}), ErrorCode::GoldShort);
}

TEST_F(Tasks, SwitchingClaimsAWaitingRewardOrElseGivesUpTheTaskInProgress) {
  const TaskDefRow& daily = rowOf(Everyday, 1);
  const TaskDefRow& stage = rowOf(Copy, 2);
  const TaskDefRow& hunt = rowOf(FindTreasure, 1);
  send(AcceptTask{daily.Id});
  const TaskReward gaveUp = send(SwitchTask{stage.Id});
  // A reply with neither list nor heroes tells that the old task was given up unpaid.
  EXPECT_FALSE(gaveUp.List || gaveUp.Heros);
  EXPECT_EQ(character().Tasks.at(0).Id, stage.Id);
  EXPECT_EQ(stateOf(daily.Id), std::nullopt);

  finish();
  const int exp = character().Heroes.at(kLeadHero).Exp;
  const TaskReward claimed = send(SwitchTask{hunt.Id});
  // This time the old task was done, so the same command claims it and accepts the next. The list
  // in the reply shows both, one as GetAward and one as Doing.
  ASSERT_TRUE(claimed.List && claimed.Heros);
  EXPECT_GT(claimed.Heros->at(kLeadHero).Exp, exp);
  EXPECT_THAT(*claimed.List,
              testing::Contains(testing::AllOf(testing::Field(&TaskRecord::Id, stage.Id),
                                               testing::Field(&TaskRecord::State, TaskStage::GetAward))));
  EXPECT_THAT(*claimed.List,
              testing::Contains(testing::AllOf(testing::Field(&TaskRecord::Id, hunt.Id),
                                               testing::Field(&TaskRecord::State, TaskStage::Doing))));
}

TEST_F(Tasks, TheMainLineOffersOnlyItsFirstUnclaimedTask) {
  const TaskDefRow& first = rowOf(MainLine, 1, 1);
  EXPECT_EQ(refusal(AcceptTask{rowOf(MainLine, 1, 2).Id}), ErrorCode::TaskNotOffered);
  send(AcceptTask{first.Id});
  finish();
  send(ClaimTask{first.Id});
  // The claimed task can't be taken again, and its claim is what opens the next row.
  EXPECT_EQ(refusal(AcceptTask{first.Id}), ErrorCode::TaskNotOffered);
  send(AcceptTask{rowOf(MainLine, 1, 2).Id});
  now += server::Calendar::kDay;
  // A claim on the main line lasts beyond the day, unlike those of the daily families.
  EXPECT_EQ(stateOf(first.Id), TaskStage::GetAward);
}

class SignIn : public ServerTest {
 protected:
  SignIn() {
    edit([](Call& call) { call.player().raiseTo(kLeadHero, 20); });
  }
  // Reads the day's points as a client sees them: the first entry of the activity list carries
  // them as encoded text in `Data`, which needs a decoding of its own.
  int points() {
    const auto reply = send(GetActivity{});
    return wire::decode<ActivenessData>(reply.List.at(0).Data).Active;
  }
};

TEST_F(SignIn, EachDayIsSignedOnceAndTheMonthCountsTowardsItsTabs) {
  // Three refusals with separate reasons: tab 3 needs three signed days, the VIP reward needs VIP,
  // and there is no tab 2.
  EXPECT_EQ(refusal(ClaimSignIn{SignInClaim::Normal, 3}), ErrorCode::TooFewSignInDays);
  EXPECT_EQ(refusal(ClaimSignIn{SignInClaim::Vip, 1}), ErrorCode::VipSignInNeedsVip);
  EXPECT_EQ(refusal(ClaimSignIn{SignInClaim::Normal, 2}), ErrorCode::BadParameters);
  const RewardReply first = send(ClaimSignIn{SignInClaim::Normal, 1});
  EXPECT_FALSE(first.goods().empty());
  EXPECT_EQ(refusal(ClaimSignIn{SignInClaim::Normal, 1}), ErrorCode::AlreadySignedIn);
  GetSignIn::Reply today = send(GetSignIn{});
  EXPECT_EQ(today.State, 1);
  EXPECT_EQ(today.Num, 1);
  EXPECT_EQ(today.Days, std::to_string(today.Day));
  EXPECT_THAT(today.Reward, testing::SizeIs(6));

  // Two more days make three with the one signed above, which is what tab 3 asks for.
  for (int day = 1; day < 3; ++day) {
    now += server::Calendar::kDay;
    EXPECT_EQ(send(GetSignIn{}).State, 0);
    send(ClaimSignIn{SignInClaim::Normal, 1});
  }
  send(ClaimSignIn{SignInClaim::Normal, 3});
  EXPECT_EQ(refusal(ClaimSignIn{SignInClaim::Normal, 3}), ErrorCode::RewardTaken);
  edit([](Call& call) { call.player().user().Vip = 1; });
  send(ClaimSignIn{SignInClaim::Vip, 3});
  // VIP claims are kept apart from the normal ones: today's normal sign-in is taken, yet the VIP
  // one is still open.
  send(ClaimSignIn{SignInClaim::Vip, 1});
  EXPECT_EQ(refusal(ClaimSignIn{SignInClaim::Vip, 1}), ErrorCode::RewardTaken);
  today = send(GetSignIn{});
  EXPECT_EQ(today.NumReward, "3");
  EXPECT_EQ(today.NumVipReward, "3");
  EXPECT_EQ(today.VipState, 1);

  // A new month starts from nothing.
  now += 31 * server::Calendar::kDay;
  // No month is longer than 31 days, so the jump ends in another month whatever the starting date.
  today = send(GetSignIn{});
  EXPECT_EQ(today.Num, 0);
  EXPECT_EQ(today.NumReward, "");
}

TEST_F(SignIn, ActivenessCountsTheDaysDeedsAndOpensItsChests) {
  EXPECT_EQ(points(), 0);
  send(ClaimSignIn{SignInClaim::Normal, 1});
  EXPECT_EQ(points(), 5);
  EXPECT_EQ(refusal(ClaimActiveChest{1}), ErrorCode::GiftNotReached);
  edit([](Call& call) {
    for (int n = 0; n < 2; ++n) server::countActivity(call, Activity::EverydayTask);
  });
  // The sign-in gave 5 and the two tasks 15 each, 35 in all. The first chest was out of reach at 5
  // and opens now.
  EXPECT_EQ(points(), 35);
  EXPECT_FALSE(send(ClaimActiveChest{1}).goods().empty());
  EXPECT_EQ(refusal(ClaimActiveChest{1}), ErrorCode::RewardTaken);
  const auto chests = wire::decode<ActivenessData>(send(GetActivity{}).List.at(0).Data).Awards;
  EXPECT_EQ(chests.at(0).State, kGiftTaken);

  // The second entry of the list holds the level gifts. At level 20 the gift at index 1 can be
  // claimed and the one at index 2 can't.
  const auto gifts = wire::decode<std::vector<LevelGiftRow>>(send(GetActivity{}).List.at(1).Data);
  send(ClaimLevelGift{gifts.at(1).Id});
  EXPECT_EQ(refusal(ClaimLevelGift{gifts.at(1).Id}), ErrorCode::RewardTaken);
  EXPECT_EQ(refusal(ClaimLevelGift{gifts.at(2).Id}), ErrorCode::GiftNotReached);

  now += server::Calendar::kDay;
  EXPECT_EQ(points(), 0);
  // The chest's state starts afresh with the day, together with the points.
  EXPECT_EQ(wire::decode<ActivenessData>(send(GetActivity{}).List.at(0).Data).Awards.at(0).State, kGiftOpen);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

class WorldBoss : public ServerTest {
 protected:
  WorldBoss() {
    // One minute before the sign-up opens, so a step of 60 seconds crosses into the event.
    now = server::Calendar::parse("2025-03-08 17:59");
    edit([](Call& call) { call.player().raiseTo(kLeadHero, 20); });
  }
  static constexpr int kBoss = 1, kStage = 1339;
};

TEST_F(WorldBoss, SignUpOpensAtSixAndTheChallengeIsUsedByEnteringItsStage) {
  EXPECT_EQ(send(GetEvents{}).List.at(0).RemainTime, 60);
  EXPECT_EQ(send(GetEvents{}).List.at(0).State, 0);
  EXPECT_EQ(send(GetWorldBosses{}).RemainTime, 60);
  // Sent as a raw exchange because the body of the refused reply is needed as well as its error
  // code.
  const ReplyEnvelope closed = exchange(envelope(SignUpForBoss{kBoss}));
  EXPECT_EQ(closed.error(), ErrorCode::BossSignUpClosed);
  EXPECT_TRUE(wire::decode<SignUpForBoss::Reply>(closed.P).UserList.empty()) << "a refusal tells who is in";
  EXPECT_EQ(refusal(EnterStage{kStage}), ErrorCode::BossSignUpClosed);

  now += 60;
  EXPECT_EQ(send(GetEvents{}).List.at(0).State, 1);
  // The open hour alone isn't enough; entering the stage also needs a sign-up.
  EXPECT_EQ(refusal(EnterStage{kStage}), ErrorCode::BossNotSignedUp);
  EXPECT_EQ(refusal(SignUpForBoss{2}), ErrorCode::BossOutOfBand);
  const auto signedUp = send(SignUpForBoss{kBoss});
  ASSERT_EQ(signedUp.UserList.size(), 1u);
  EXPECT_EQ(signedUp.UserList.at(0).Name, character().User.Name);
  EXPECT_EQ(refusal(SignUpForBoss{kBoss}), ErrorCode::BossAlreadySignedUp);
  // `Battle` tells that the player is signed up and `State` that the challenge is used, so
  // entering the stage changes just the second.
  EXPECT_EQ(send(GetWorldBosses{}).List.at(0).Battle, 1);
  EXPECT_EQ(send(GetWorldBosses{}).List.at(0).State, 0);

  send(EnterStage{kStage});
  EXPECT_EQ(send(GetWorldBosses{}).List.at(0).State, 1);
  EXPECT_EQ(refusal(EnterStage{kStage}), ErrorCode::NoChallengesLeft);

  now += 2 * 3600;
  // From 18:00 the clock has gone to 20:00, and the next opening is 22 hours away.
  EXPECT_EQ(send(GetWorldBosses{}).RemainTime, 22 * 3600);
  now += 22 * 3600;
  EXPECT_EQ(send(GetWorldBosses{}).List.at(0).Battle, 0) << "a sign-up lasts the day";
}

TEST_F(WorldBoss, TheOtherPlayersSignUpInTheEventsHoursAndFightOnce) {
  // Jumps to the given time and then lets the town act up to it; the clock has to be set first.
  const auto runTown = [this](const char* time) {
    now = server::Calendar::parse(time);
    letTownCatchUp(0);
  };
  runTown("2025-03-08 17:59");
  std::size_t signedUp = 0;
  for (const WorldBossRow& boss : send(GetWorldBosses{}).List) signedUp += boss.UserList.size();
  EXPECT_EQ(signedUp, 0u);

  // A minute before the event's end, so the others have had nearly two hours to join and fight.
  runTown("2025-03-08 19:59");
  int used = 0;
  edit([&](Call& call) {
    // The variable still holds the earlier count. Sign-ups are kept per boss in the town's record,
    // while whether a challenge was used is kept per player, so each uid is looked up separately.
    signedUp = 0;
    for (const auto& [boss, players] : call.town<server::BossSignUps>().Players) {
      signedUp += players.size();
      for (const int uid : players) used += call.records().get<server::BossEntry>(uid).Used ? 1 : 0;
    }
  });
  EXPECT_GT(signedUp, 5u);
  EXPECT_GT(used, 0);
  // The sign-ups found in the server's records must also show in the list that a player is sent.
  EXPECT_THAT(send(GetWorldBosses{}).List.at(0).UserList, testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace dusk::test
