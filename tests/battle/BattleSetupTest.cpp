/*
 * Follows a battle from the choice of a stage to the records it is fought with, then to task
 * progress, goal texts and reward cards. A BattleSetup is first completed with the server's reply
 * where there is one, then turned into a stage record, and both together give the battle data.
 * Most tests log in first and read the account through PlayMgr and the tables; the reward cards
 * need neither.
 */
#include "battle/flow/BattleSetup.h"

#include "battle/dialogs/CardRow.h"
#include "battle/flow/BattleLoading.h"
#include "battle/flow/BattleResultLoading.h"
#include "battle/task/TaskHelper.h"
#include "battle/task/TaskMgr.h"
#include "battle/world/GameTools.h"
#include "core/state/Tables.h"
#include "engine/widget/RichText.h"
#include "player/PlayMgr.h"
#include "server/dispatch/Call.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

class BattleSetupTest : public GameTest {
 protected:
  // Skips the server's reply, so stage and entry are just what the caller set.
  static BattleData dataOf(const BattleSetup& setup) { return makeBattleData(setup, makeStageRecord(setup)); }
};

TEST_F(BattleSetupTest, TheServerMayNameOnlyPlainFiles) {
  login();
  const std::string own = tables().Copy.at(1).Scene;
  // A name with dots or slashes, or none at all, is passed over in favour of the scene that the
  // stage has in the table.
  for (const std::string scene : {"scene7", "../../secret", "/etc/passwd", "a.b", ""}) {
    EnterStage::Reply reply;
    reply.Scene = scene;
    BattleSetup setup{.CopyId = 1};
    completeSetup(setup, reply);
    EXPECT_EQ(makeStageRecord(setup).Scene, scene == "scene7" ? scene : own);
  }
}

TEST_F(BattleSetupTest, TheStageDecidesTheGameTypeBeforeTheEntryAndTheServer) {
  login();
  struct Case {
    int stage;
    BattleEntry step;
    int offered;
    GameType type;
    bool borrowsMap;
  };
  // The first two stages fix their type whatever the entry or the server says. For 1339 the entry
  // outranks the offered 1. Stage 1283 entered for a task settles nothing, so the server's 7 is
  // taken, while its unknown 99 falls back to an ordinary stage.
  for (const Case& c : {Case{1281, BattleEntry::WorldBoss, 1, GameType::KillTask, true},
                        {1285, BattleEntry::Task, 1, GameType::FlyingGoods, false},
                        {1339, BattleEntry::WorldBoss, 1, GameType::WorldBoss, false},
                        {1283, BattleEntry::Task, 7, GameType::WorldBoss, false},
                        {1283, BattleEntry::Task, 99, GameType::Stage, false}}) {
    EnterStage::Reply reply;
    reply.gameType = c.offered;
    BattleSetup setup{.CopyId = c.stage, .Step = c.step};
    completeSetup(setup, reply);
    EXPECT_EQ(std::pair(setup.gameType, setup.mapCopyId.has_value()), std::pair(c.type, c.borrowsMap))
        << c.stage;
  }
}

TEST_F(BattleSetupTest, TheTitleCountsOnceMoreForTheLeadButNotForItsVehicle) {
  constexpr int kTenPercentOfLifeAndDamage = 26;
  login();
  // The account is changed on the server's side, so a second login is needed before PlayMgr knows
  // of the title and the vehicle.
  editAccount([](server::Call& call) {
    server::Player player = call.player();
    player.raiseTo(kLeadHero, 40);
    player.user().Title = kTenPercentOfLifeAndDamage;
    const auto vehicle = std::ranges::find_if(call.tables.Equip, [](const EquipRow& row) {
      return row.Type == GoodsType::EQUIP && row.SubType == static_cast<int>(EQUIP_TYPE::PROTECTCLOTH);
    });
    player.wear(kLeadHero, player.grant(vehicle->Id, 1).front().Id);
  });
  login();
  const BattleData battle = dataOf({.CopyId = 1});
  ASSERT_EQ(battle.heros.size(), 3u);
  const BattleHeroRecord& lead = battle.heros.front();
  const PlayMgr& player = PlayMgr::getInstance();
  // This is the life before the extra tenth. With 1234 the lead enters with 1234 + 123 = 1357, as
  // the division drops the remainder, while the vehicle's life is worked out from 1234.
  const int life = player.getPlayerHp();
  EXPECT_EQ(lead.Live, life + life / 10);
  EXPECT_DOUBLE_EQ(lead.GainHurt, 0.1);
  // The last of the three heroes gets nothing from the title.
  EXPECT_EQ(battle.heros.back().GainHurt, 0);
  EXPECT_EQ(std::pair(lead.Skills.size(), lead.BeSkills.size()), std::pair(std::size_t{3}, std::size_t{1}));

  const GoodsRecord* vehicle =
      player.getEquipIdData(player.getHeroIdData(kLeadHero)->fashionCloth[EQUIP_TYPE::PROTECTCLOTH]);
  EXPECT_EQ(lead.cardData.value().hp, static_cast<int>(life * vehicle->durability));
  EXPECT_EQ(lead.cardData->baseDamage, lead.takeWeapons.at(0).damage);
  EXPECT_EQ(battle.cardPathIds, std::set{vehicle->PathId});
}

TEST_F(BattleSetupTest, AnUnarmedHeroFightsWithItsFirstGun) {
  login();
  // Must be read before the slot is emptied, as both records are built from the same PlayMgr.
  const BattleHeroRecord armed = dataOf({.CopyId = 1}).heros.at(0);
  PlayMgr::getInstance().setUseWeapon(kLeadHero, 1, kEmptySlot);
  const BattleHeroRecord unarmed = dataOf({.CopyId = 1}).heros.at(0);
  EXPECT_EQ(unarmed.Live, armed.Live);
  EXPECT_EQ(unarmed.takeWeapons.at(0).damage, armed.takeWeapons.at(0).damage);
}

TEST_F(BattleSetupTest, ABattleThatCannotBeBuiltIsReportedAndLeadsBack) {
  login();
  // No stage has this number. The loading is expected to catch the failure, report it once and
  // open the way back instead of letting an exception escape.
  BattleLoading::create({.CopyId = 99999});
  wait(1);
  EXPECT_TRUE(BattleResultLoading::getLayer());
  // Taking the errors out leaves the list empty, so the one expected here does not linger.
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(BattleSetupTest, OnlyTheWantedFindOnItsOwnStageCountsForATask) {
  login();
  // The first task that asks for pistols; the data must hold one, as the result is followed
  // unchecked. Its stage has to be another than 1 for the loop below to compare two stages.
  const TaskDefRow& row = *tables().Task.findIf(
      [](const TaskDefRow& task) { return TaskCondition{task.Condition} == TaskCondition::Pistols; });
  const auto gunOf = [](GUN_TYPE type) {
    return std::ranges::find_if(tables().Equip,
                                [&](const EquipRow& item) {
                                  return item.Type == GoodsType::WEAPON &&
                                         item.SubType == static_cast<int>(type);
                                })
        ->Id;
  };
  TaskMgr& tasks = TaskMgr::getInstance();
  tasks.addTask(row.Id);
  // The wrong stage goes first, while the count is still 0. On the right one just a single step of
  // the five counts: the rifle, the silver, the empty item and the kill add nothing.
  for (const int stage : {1, row.CopyId}) {
    GameTools::getInstance().setGameData(makeStageRecord({.CopyId = stage}));
    for (const ItemId item : {gunOf(GUN_TYPE::GUN), gunOf(GUN_TYPE::RIFLE), item::kSilver})
      tasks.updateTaskBar(item);
    tasks.updateTaskBar({});
    tasks.addMonsterDeadNum();
    EXPECT_EQ(tasks.getTaskPer(), stage == row.CopyId ? 1 : 0);
  }
}

TEST_F(BattleSetupTest, GoalsAreWordedWithTheirFigures) {
  using enum TaskCondition;
  launch();
  const auto tip = [](TaskCondition condition, bool inBattle) {
    // The target is 30 and the progress 12. Some goals show the progress everywhere, others just
    // in battle, and for holding the base the target is a number of seconds.
    return TaskHelper::createTargetTipByType(condition, 30, 12, {.inBattle = inBattle}).text;
  };
  EXPECT_EQ(tip(Kills, false), "累计杀死12/30只僵尸");
  EXPECT_EQ(tip(HoldBase, true), "30秒后基地血量大于等于1");
  EXPECT_EQ(tip(CatchCoins, false), "2分钟内收集30个银币");
  EXPECT_EQ(tip(CatchCoins, true), "2分钟内收集12/30个银币");
  EXPECT_EQ(tip(KillAll, false), "杀死关卡内所有怪");
  // An unknown condition yields an empty text rather than a failure.
  EXPECT_EQ(tip(TaskCondition{99}, false), "");
}

// The last argument is the turned card, counted from 1, and the result has five cards.
TEST(RewardCards, TheAwardLiesOnTheTurnedCardAndOnNoOther) {
  const auto items = [](std::initializer_list<int> ids) {
    std::vector<DropItem> list;
    for (const int id : ids) list.push_back({ItemId{id}});
    return list;
  };
  // The award takes the fifth card, so the 5 that would have lain there drops out.
  EXPECT_EQ(revealOrder(items({1, 2, 3, 4, 5}), {ItemId{9}}, 5), items({1, 2, 3, 4, 9}));
  // Both 2s are taken from the offer before the award is laid on the first card, or it would show
  // up again on another. The rest keep their order.
  EXPECT_EQ(revealOrder(items({1, 2, 3, 2, 5, 6}), {ItemId{2}}, 1), items({2, 1, 3, 5, 6}));
  // An offer that is too short is filled up with item 0.
  EXPECT_EQ(revealOrder(items({1}), {ItemId{9}}, 4), items({1, 0, 0, 9, 0}));
}

}  // namespace
}  // namespace dusk::test
