/*
 * Plays through a battle as a client would: commands go to a test server, and the reply, the
 * refusal code or the stored record is checked. EnterStage starts a battle and returns the drops
 * rolled for it; ReportBattle brings in pick-ups, experience and kills and, once it carries a
 * result, ends the battle. Between the two the tests move `now` by hand, because the server
 * measures a win against the time passed. Gold, tasks and bag sizes are written straight into the
 * server's records through edit().
 */
#include "rules/protocol/commands/Battle.h"

#include "rules/Stages.h"
#include "rules/protocol/commands/Account.h"
#include "server/dispatch/Call.h"
#include "server/model/BattleRecords.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

constexpr int kSecondStage = 17;
constexpr int kMinute = 60;

class BattleCommands : public ServerTest {
 protected:
  // Fights for a minute, which is no quicker than a campaign stage can be won.
  ReportBattle::Reply win(int stage) {
    // Entering comes first, since a win reported with no battle under way is refused with
    // NoSuchBattle.
    send(EnterStage{stage});
    now += kMinute;
    return send(ReportBattle{.Id = stage, .IfWin = ReportBattle::kWon});
  }

  void setGold(int gold) {
    edit([&](server::Call& call) { call.player().user().Gold = gold; });
  }

  // Replaces the player's tasks with the one bound to this stage, at progress 0, and returns its
  // table row. The stage must have a task in the table, as the search result is dereferenced
  // directly.
  TaskDefRow takeTaskOn(int stage) {
    TaskDefRow task;
    edit([&](server::Call& call) {
      task = *call.tables.Task.findIf([&](const TaskDefRow& row) { return row.CopyId == stage; });
      call.player().character().Tasks = {{task.Id, 0}};
    });
    return task;
  }
};

// Sums one item over the lists of the stage's monsters, giving 0 for an item that is not among
// them. Lists of {silver 2, potion 1} and {silver 3} give 5 for silver.
int total(const StageDrops& drops, ItemId item) {
  int sum = 0;
  for (const auto& [monster, lists] : drops) {
    for (const auto& list : lists) {
      for (const ItemCount& drop : list) sum += drop.ItemId == item ? drop.Num : 0;
    }
  }
  return sum;
}

TEST_F(BattleCommands, StagesDifficultiesAndModesOpenInTurn) {
  EXPECT_EQ(refusal(EnterStage{}), ErrorCode::BadParameters);
  EXPECT_EQ(refusal(EnterStage{kSecondStage}), ErrorCode::StageLocked);
  EXPECT_EQ(refusal(EnterStage{2}), ErrorCode::DifficultyLocked);
  send(EnterStage{1});
  // A defeat ends the battle but opens nothing, so the second stage is still locked below.
  send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kLost});
  EXPECT_EQ(refusal(EnterStage{kSecondStage}), ErrorCode::StageLocked);

  for (const int variant : {1, 2, 3}) win(variant);
  // Wins of 1, 2 and 3 are not enough for 5; it opens once 4 is won too, as the next loop relies
  // on.
  EXPECT_EQ(refusal(EnterStage{5}), ErrorCode::ModeLocked);
  for (const int variant : {4, 5, 1, kSecondStage}) win(variant);
  // The restart makes the records come from storage. The seven wins fold into three records: 1 to
  // 4 share the first, which ends in 4, and winning 1 again neither adds a record nor lowers that
  // 4.
  restartServer();
  EXPECT_EQ(send(GetPoints{.City = 9}).List,
            (std::vector<PointRecord>{{1, 1, 1, 1, 4}, {1, 1, 1, 2, 1}, {1, 1, 2, 1, 1}}));
}

TEST_F(BattleCommands, ATaskOpensItsStageButLeavesNoCampaignRecordOutOfTurn) {
  EXPECT_EQ(refusal(EnterStage{stage::kKillTask}), ErrorCode::StageNeedsTask);
  // The second stage would be locked here, as the first has not been won. The task lets the player
  // in, but the win must not show up among the campaign points.
  for (const int stage : {stage::kKillTask, kSecondStage}) {
    takeTaskOn(stage);
    win(stage);
  }
  EXPECT_TRUE(send(GetPoints{}).List.empty());
}

TEST_F(BattleCommands, PickUpsCountOnlyAsFarAsTheyWereRolled) {
  const int before = held(item::kSilver);
  const int rolled = total(send(EnterStage{1}).BattleRes, item::kSilver);
  // One silver is taken by the first report, so at least two are needed for the last report to
  // have something left to grant.
  ASSERT_GT(rolled, 1);
  // With no IfWin the battle goes on, so pick-ups can arrive in parts. The rename cards are not
  // granted, which the last check confirms.
  send(ReportBattle{.Id = 1, .List = {{item::kSilver, 1}, {item::kRenameCard, 5}}});
  EXPECT_EQ(held(item::kSilver), before + 1);
  EXPECT_EQ(refusal(ReportBattle{.Id = 1, .List = {{item::kSilver, -5}}}), ErrorCode::BadParameters);

  // The claim is cut to what is left of the roll: with 40 rolled and 1 already taken, a million
  // claimed adds 39, and the balance ends at before + 40.
  const auto reply =
      send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kLost, .List = {{item::kSilver, 1'000'000}}});
  EXPECT_EQ(reply.User.Coin, before + rolled);
  EXPECT_FALSE(reply.Award);
  EXPECT_EQ(held(item::kRenameCard), 0);
}

TEST_F(BattleCommands, AReportGrantsExperienceTakesConsumablesAndIsCounted) {
  const int potions = held(item::kLifePotion);
  send(EnterStage{1});
  const auto reply = send(ReportBattle{
      .Id = 1, .ZomdieNum = 7, .ZomBoss = 1, .Heros = {{kLeadHero, 3}}, .UseList = {{item::kLifePotion, 2}}});
  EXPECT_EQ(reply.Heros.at(kLeadHero).Exp, 3);
  EXPECT_EQ(held(item::kLifePotion), potions - 2);
  // Hero 2 is not in the player's team yet, so experience for him is refused.
  EXPECT_EQ(refusal(ReportBattle{.Id = 1, .Heros = {{2, 3}}}), ErrorCode::BadParameters);

  // A billion points are claimed, but the level must stay below 8: the server limits what one
  // report can bring.
  const auto greedy = send(ReportBattle{.Id = 1, .ZomdieNum = 2, .Heros = {{kLeadHero, 1'000'000'000}}});
  EXPECT_LT(greedy.User.Lv, 8);
  edit([](server::Call& call) {
    // Kills add up over the reports, 7 + 2 = 9. The second report names no boss, so that count
    // stays at 1.
    EXPECT_EQ(call.record<server::Career>().Kills, 9);
    EXPECT_EQ(call.record<server::Career>().Bosses, 1);
  });
}

TEST_F(BattleCommands, APartnerJoinsWithItsGunAtItsLevel) {
  edit([](server::Call& call) {
    call.player().raiseTo(kLeadHero, call.tables.Hero.at(2).OpenLevel - 1);
    // Runs after raiseTo because it looks up the level just reached. It leaves the lead one point
    // short of the level at which hero 2 opens, so the single point in the report tips the
    // balance.
    call.player().addExperience(kLeadHero, call.tables.Exp.at(call.player().user().Lv).Exp - 1);
  });
  send(EnterStage{1});
  now += kMinute;
  const auto reply = send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kWon, .Heros = {{kLeadHero, 1}}});
  EXPECT_EQ(reply.Heros.at(2).State, HeroState::Fighting);
  EXPECT_EQ(std::ranges::count(send(GetPack{}).Pack, 2, &PackRow::HeroId), 1);
}

TEST_F(BattleCommands, ABattleHasOneResultAndAWinOnePaidCard) {
  EXPECT_EQ(refusal(ReportBattle{.Id = 1, .IfWin = ReportBattle::kWon}), ErrorCode::NoSuchBattle);
  const int silver = held(item::kSilver);
  const int rolled = total(send(EnterStage{1}).BattleRes, item::kSilver);
  EXPECT_EQ(refusal(EnterStage{1}), ErrorCode::BattleRunning);
  now += 10;  // the first stage's nine waves of 55 monsters take 11 s at the least
  // The refused report also grants nothing: the silver it lists must be missing from the balance
  // checked below.
  EXPECT_EQ(refusal(ReportBattle{.Id = 1, .IfWin = ReportBattle::kWon, .List = {{item::kSilver, rolled}}}),
            ErrorCode::BattleTooQuick);
  now += 60;
  EXPECT_EQ(refusal(ReportBattle{.Id = 1, .IfWin = ReportBattle::kWon}), ErrorCode::NoSuchBattle)
      << "a win too quick to be true ends the battle";
  EXPECT_EQ(held(item::kSilver), silver);

  // A draw costs 5 gold, as the step from 12 to 7 further down shows, so 4 falls one short.
  setGold(4);
  send(EnterStage{1});
  EXPECT_EQ(refusal(TurnPaidCard{1}), ErrorCode::NoSuchBattle);
  // A report for a stage other than the one entered is refused without ending the running battle,
  // which is still won below.
  EXPECT_EQ(refusal(ReportBattle{.Id = 2, .IfWin = ReportBattle::kWon}), ErrorCode::NoSuchBattle);
  now += 11;
  EXPECT_TRUE(send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kWon}).Award);
  EXPECT_EQ(refusal(ReportBattle{.Id = 1, .IfWin = ReportBattle::kWon}), ErrorCode::NoSuchBattle);

  // Being short of gold does not use up the draw; the same win pays out once the gold is there.
  EXPECT_EQ(refusal(TurnPaidCard{1}), ErrorCode::GoldShort);
  setGold(12);
  const auto card = send(TurnPaidCard{1});
  EXPECT_EQ(card.Gold, 7);
  EXPECT_GE(held(card.Award.ItemId), card.Award.Num);
  EXPECT_EQ(refusal(TurnPaidCard{1}), ErrorCode::NoSuchBattle);
}

// Every bag as full as its open cells, so that only money and the stacks already there find room.
TEST_F(BattleCommands, DropsThatFindNoRoomAreSoldAndBoughtDrawsAreRefused) {
  const auto fillBags = [](server::Call& call) {
    server::Player player = call.player();
    for (const GoodsType type : {GoodsType::WEAPON, GoodsType::EQUIP, GoodsType::PROP, GoodsType::COMPONENT})
      player.capacity(type) = player.cellsUsed(type);
  };
  edit(fillBags);
  const server::Character before = character();
  int sold = 0;
  int earned = 0;
  // Drops are rolled, so one battle may bring nothing that needs a new cell. Up to 20 are fought
  // until something is sold.
  for (int battle = 0; battle < 20 && sold == 0; ++battle) {
    const StageDrops drops = send(EnterStage{1}).BattleRes;
    std::vector<ItemCount> found;
    for (const auto& [monster, lists] : drops) {
      for (const auto& list : lists) found.insert(found.end(), list.begin(), list.end());
    }
    now += kMinute;
    const int silver = character().User.Coin;
    const auto reply = send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kWon, .List = found});
    sold += reply.Sold.value_or(0);
    // This may include silver picked up as a drop as well as the sale, hence the comparison with
    // GE below.
    earned += reply.User.Coin.value_or(0) - silver;
  }
  EXPECT_GT(sold, 0);
  EXPECT_GE(earned, sold) << "the silver of the sale is in the balance";
  const server::Character after = character();
  edit([&](server::Call& call) {
    server::Player player = call.player();
    for (const GoodsType type : {GoodsType::WEAPON, GoodsType::EQUIP, GoodsType::PROP, GoodsType::COMPONENT})
      EXPECT_LE(player.cellsUsed(type), player.capacity(type));
  });
  EXPECT_EQ(after.Pack.size(), before.Pack.size());

  setGold(100);
  // The last win still has its draw and 100 gold covers the price, so the full bags are the reason
  // for the refusal, and the gold must stay untouched.
  EXPECT_EQ(refusal(TurnPaidCard{1}), ErrorCode::BagFull);
  EXPECT_EQ(character().User.Gold, 100);
}

TEST_F(BattleCommands, ARevivalTakesTheCardOrTheGold) {
  // Exactly the price of one revival: the card leaves it at 5, the first payment takes it to 0 and
  // the second is refused.
  setGold(5);
  ASSERT_EQ(held(item::kHeroReviveCard), 1);
  EXPECT_EQ(refusal(Revive{2, RevivePayment::Gold}), ErrorCode::BadParameters);
  EXPECT_EQ(send(Revive{kLeadHero, RevivePayment::Card}).Gold, 5);
  // The error code for the missing card is the item's own id.
  EXPECT_EQ(refusal(Revive{kLeadHero, RevivePayment::Card}), ErrorCode{raw(item::kHeroReviveCard)});
  EXPECT_EQ(send(Revive{kLeadHero, RevivePayment::Gold}).Gold, 0);
  EXPECT_EQ(refusal(Revive{kLeadHero, RevivePayment::Gold}), ErrorCode::GoldShort);
}

TEST_F(BattleCommands, TaskProgressAddsUpExceptForTheCoins) {
  // Reports of 4 and then 3 make 7 for the kill task, while the flying goods stay at 4.
  for (const auto& [stage, expected] : {std::pair(stage::kKillTask, 7), {stage::kFlyingGoods, 4}}) {
    const TaskDefRow task = takeTaskOn(stage);
    EXPECT_EQ(refusal(ReportTask{task.Id, 1}), ErrorCode::NoSuchBattle);
    send(EnterStage{stage});
    send(ReportTask{task.Id, 4});
    send(ReportTask{task.Id, 3});
    EXPECT_EQ(character().Tasks.front().Current, expected);
    EXPECT_EQ(refusal(ReportTask{task.Id + 1, 1}), ErrorCode::BadParameters);
    // Ends the battle, so that the next round of the loop can enter its own stage.
    send(ReportBattle{.Id = stage, .IfWin = ReportBattle::kLost});
  }
}

TEST_F(BattleCommands, TheSliderCheckComesNowAndThenAndStaysUntilPassed) {
  int entries = 0;
  // The entry at which the check comes is not fixed, so the loop runs until State is no longer 0.
  // The limit of 200 ends it if no check comes.
  while (entries < 200 && send(EnterStage{1}).State == 0) {
    send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kLost});
    ++entries;
  }
  EXPECT_GE(entries, 10);
  EXPECT_EQ(send(EnterStage{1}).State, EnterStage::Reply::kCheckFirst);
  EXPECT_EQ(refusal(ReportBattle{.Id = 1, .IfWin = ReportBattle::kWon}), ErrorCode::NoSuchBattle)
      << "skipping the check enters nothing";
  // No time has passed since the check was shown. The failed attempt leaves it pending, and two
  // seconds later it can be passed.
  EXPECT_EQ(refusal(PassSliderCheck{}), ErrorCode::CheckTooQuick);
  EXPECT_EQ(send(EnterStage{1}).State, EnterStage::Reply::kCheckFirst);
  now += 2;
  send(PassSliderCheck{});
  edit([&](server::Call& call) {
    EXPECT_EQ(call.record<server::SliderCheck>().Passes, 1);
    EXPECT_EQ(call.record<server::SliderCheck>().PassedAt, now);
  });
  EXPECT_EQ(send(EnterStage{1}).State, 0);
}

}  // namespace
}  // namespace dusk::test
