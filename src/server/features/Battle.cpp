// Entering a stage, and all that is reported from it.

#include "rules/protocol/commands/Battle.h"

#include <algorithm>

#include "rules/Stages.h"
#include "rules/formulas/CalMilPower.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/BattleRecords.h"
#include "server/model/Campaign.h"
#include "server/model/Drops.h"
#include "server/model/WorldBoss.h"
#include "server/world/Town.h"

namespace dusk::server {
namespace {

// After so many stages without the slider check, one entry in so many asks for it.
constexpr int kEntriesUnchecked = 12;
constexpr int kCheckOdds = 4;
// Nobody drags the slider onto its marker faster.
constexpr int kShortestCheck = 1;

// No campaign stage is won faster than a second a wave and a second for every twenty monsters: from 11 s
// for the first stage to 26 s for the longest, where the fastest wins take 40 s or more.
constexpr int kSecondsPerWave = 1;
constexpr int kMonstersPerSecond = 20;

// A kill gives at most 2^1.5 times the monster's experience.
constexpr int kExpFactor = 3;
// More than fall in the longest defence of the base, of each kind.
constexpr int kMostBesiegers = 30;
constexpr int kMostKillsInReport = 1000;
// A report counts each kind of goods once; no stage drops more kinds, and no battle has more heroes.
constexpr std::size_t kMostKindsInReport = 100;
constexpr std::size_t kMostHeroesInReport = 8;
// The campaign's fourth mode, whose battles count apart towards the day's activeness.
constexpr int kHardestMode = 4;

// --- Entering

bool hasTaskOn(Call& call, const CopyRow& stage) {
  return std::ranges::any_of(call.player().character().Tasks, [&](const TaskProgress& task) {
    const TaskDefRow* row = call.tables.Task.find(task.Id);
    return row && row->CopyId == stage.Id;
  });
}

bool isArmyCity(Call& call, const CopyRow& stage) {
  return call.tables.ArmyFight.findIf([&](const ArmyFightRow& city) { return city.CopyId == stage.Id; });
}

void requireOpen(Call& call, const CopyRow& stage) {
  if (const WordBossRow* boss = worldBossOf(call.tables, stage.Id)) return admitToWorldBoss(call, *boss);
  if (isArmyCity(call, stage)) return admitToCity(call, stage.Id, false);
  if (hasTaskOn(call, stage)) return;
  if (stage.City > 0) {
    if (const auto lock = call.record<Campaign>().lockOn(call.tables, stage)) throw Refusal{*lock};
  } else {
    const bool isForTasks =
        call.tables.Task.findIf([&](const TaskDefRow& row) { return row.CopyId == stage.Id; });
    require(!isForTasks, ErrorCode::StageNeedsTask);
  }
}

bool demandsCheck(Call& call) {
  auto& check = call.record<SliderCheck>();
  if (!check.Due && ++check.Entries > kEntriesUnchecked && call.roll(1, kCheckOdds) == 1) {
    check.Due = true;
    check.DueSince = call.now;
  }
  return check.Due;
}

std::int64_t shortestWin(Call& call, const CopyRow& stage) {
  if (stage.City == 0) return 0;  // a task's goal may be met before its waves are through
  int monsters = 0;
  for (const int waveId : stage.CopyMonster1) {
    for (const WaveGroup& group : call.tables.CopyMonster.at(waveId).Monster) monsters += group.count;
  }
  return static_cast<std::int64_t>(stage.CopyMonster1.size()) * kSecondsPerWave +
         monsters / kMonstersPerSecond;
}

int mostExp(Call& call, const CopyRow& stage, const StageDrops& monsters) {
  int exp = 0;
  for (const auto& [id, each] : monsters)
    exp += call.tables.Monster.at(id).Exp * static_cast<int>(each.size());
  for (int kind = 1; stage.Id == stage::kBaseDefence && kind <= stage::kBesiegerKinds; ++kind) {
    const MonsterRow* besieger = call.tables.Monster.find(stage::besiegerId(kind, call.player().user().Lv));
    exp += besieger ? besieger->Exp * kMostBesiegers : 0;
  }
  return exp * kExpFactor;
}

GetPoints::Reply getPoints(Call& call, const GetPoints&) { return {call.record<Campaign>().Points}; }

EnterStage::Reply enterStage(Call& call, const EnterStage& request) {
  const CopyRow& stage = required(call.tables.Copy.find(request.Id.value_or(0)));
  requireOpen(call, stage);
  require(!call.record<LastBattle>().Running, ErrorCode::BattleRunning);
  EnterStage::Reply reply;
  if (demandsCheck(call)) {
    reply.State = EnterStage::Reply::kCheckFirst;
    return reply;
  }
  if (worldBossOf(call.tables, stage.Id)) useWorldBossChallenge(call);
  admitToCity(call, stage.Id, true);
  reply.BattleRes = rollStageDrops(call, stage, stage.City > 0 && !call.record<Campaign>().hasCleared(stage));

  auto& battle = call.record<LastBattle>();
  battle = {.CopyId = stage.Id,
            .Running = true,
            .ExpLeft = mostExp(call, stage, reply.BattleRes),
            .EnteredAt = call.now};
  for (const auto& [monsterId, lists] : reply.BattleRes) {
    for (const auto& list : lists) {
      for (const ItemCount& drop : list) battle.DropsLeft[drop.ItemId] += drop.Num;
    }
  }
  return reply;
}

EmptyReply passSliderCheck(Call& call, const PassSliderCheck&) {
  auto& check = call.record<SliderCheck>();
  if (!check.Due) return {};
  require(call.now >= check.DueSince + kShortestCheck, ErrorCode::CheckTooQuick);
  check = {.Passes = check.Passes + 1, .PassedAt = call.now};
  return {};
}

// --- Reporting

// Takes as much of a claim from an allowance as that covers.
int drawFrom(int& allowance, int claimed) {
  require(claimed >= 0);
  const int granted = std::min(claimed, allowance);
  allowance -= granted;
  return granted;
}

void credit(Call& call, const ItemCount& gain, std::vector<PackRow>& rows) {
  mergeRows(rows, call.player().grant(gain.ItemId, gain.Num));
  if (gain.ItemId == item::kSilver) call.record<Career>().SilverEarned += gain.Num;
}

// Goods of a battle that find no room in the bag are sold at once, for what the bag's sale would pay.
void creditOrSell(Call& call, const ItemCount& gain, ReportBattle::Reply& reply) {
  if (call.player().hasRoomFor(gain.ItemId, gain.Num)) return credit(call, gain, reply.Item);
  const std::int64_t price = std::int64_t{call.tables.Equip.at(gain.ItemId).SellSilver} * gain.Num;
  const int silver = static_cast<int>(std::clamp<std::int64_t>(price, 0, INT32_MAX));
  reply.Sold = reply.Sold.value_or(0) + silver;
  credit(call, {item::kSilver, silver}, reply.Item);
}

void deductUsed(Player player, const std::vector<ItemCount>& used, std::vector<PackRow>& rows) {
  for (const ItemCount& use : used) {
    require(use.ItemId >= item::kLifePotion && use.ItemId <= item::kBigAmmoBox);
    const auto row = player.spend(use.ItemId, std::min(use.Num, player.held(use.ItemId)));
    if (row) mergeRows(rows, {&*row, 1});
  }
}

int expBonusPercent(Call& call) {
  const UserRecord& user = call.player().user();
  const VipRow* vip = call.tables.Vip.find(user.Vip);
  return (vip ? vip->Exp : 0) + CalMilPower::titlePercent(call.tables, user.Title, TitleBonus::Exp);
}

void grantExp(Call& call, const std::vector<HeroExp>& claims) {
  const int bonus = expBonusPercent(call);
  for (const HeroExp& claim : claims) {
    const std::int64_t exp = drawFrom(call.record<LastBattle>().ExpLeft, claim.Num);
    call.player().addExperience(claim.HeroId, static_cast<int>(exp + exp * bonus / 100));
  }
}

void countKills(Career& career, const ReportBattle& report) {
  require(report.ZomdieNum >= 0 && report.ZomBoss >= 0);
  career.Kills += std::min(report.ZomdieNum, kMostKillsInReport);
  career.Bosses += std::min({report.ZomBoss, report.ZomdieNum, kMostKillsInReport});
}

ItemCount drawCard(Call& call, int group) {
  const std::vector<ItemCount> drawn = rollDrops(call, call.tables.DropMap.group(group));
  require(!drawn.empty(), ErrorCode::General);
  return drawn.front();
}

void settleWin(Call& call, const CopyRow& stage, ReportBattle::Reply& reply) {
  // A task may lead to a campaign stage ahead of its turn, which must not open those after it.
  auto& campaign = call.record<Campaign>();
  if (stage.City > 0 && !campaign.lockOn(call.tables, stage)) campaign.recordWin(stage);
  ++call.record<Career>().Wins;
  if (stage.City > 0)
    countActivity(call, stage.Type == kHardestMode ? Activity::HardModeBattle : Activity::StageBattle);
  scoreCityWin(call, stage.Id);
  call.record<LastBattle>().PaidCardOpen = true;
  reply.Award = drawCard(call, stage.PtAward);
  creditOrSell(call, *reply.Award, reply);
}

// A draw that is bought needs room for whatever it may bring.
void requireRoomForDraw(Call& call, int group) {
  const Player player = call.player();
  for (const DropRow& row : call.tables.DropMap.group(group)) {
    require(player.hasRoomFor(row.ItemId, row.Num), ErrorCode::BagFull);
  }
}

ReportBattle::Reply reportBattle(Call& call, const ReportBattle& report) {
  require(report.IfWin >= ReportBattle::kRunning && report.IfWin <= ReportBattle::kLost);
  require(report.List.size() <= kMostKindsInReport && report.UseList.size() <= kMostKindsInReport &&
          report.Heros.size() <= kMostHeroesInReport);
  auto& battle = call.record<LastBattle>();
  ReportBattle::Reply reply;
  if (battle.Running && battle.CopyId == report.Id) {
    // A win that is too quick to be true ends the battle with nothing.
    const std::int64_t earliestWin = battle.EnteredAt + shortestWin(call, call.tables.Copy.at(report.Id));
    if (report.IfWin == ReportBattle::kWon && call.now < earliestWin) {
      battle = {.CopyId = battle.CopyId};
      throw Refusal{.code = ErrorCode::BattleTooQuick, .keepsChanges = true};
    }
    battle.Running = report.IfWin == ReportBattle::kRunning;
    deductUsed(call.player(), report.UseList, reply.Item);
    for (const ItemCount& found : report.List) {
      const auto left = battle.DropsLeft.find(found.ItemId);
      if (left != battle.DropsLeft.end()) {
        creditOrSell(call, {found.ItemId, drawFrom(left->second, found.Num)}, reply);
      }
    }
    grantExp(call, report.Heros);
    countKills(call.record<Career>(), report);
    countTrainingKills(call, std::min(report.ZomdieNum, kMostKillsInReport));
    if (report.IfWin == ReportBattle::kLost) ++call.record<Career>().Deaths;
    if (report.IfWin == ReportBattle::kWon) settleWin(call, call.tables.Copy.at(report.Id), reply);
  } else {
    // The tutorial is never entered, and may be given up all the same.
    require(report.IfWin == ReportBattle::kLost && report.Id == stage::kTutorial, ErrorCode::NoSuchBattle);
  }
  reply.User = asPatch(call.player().user());
  reply.Heros = call.player().heroTable();
  return reply;
}

TurnPaidCard::Reply turnPaidCard(Call& call, const TurnPaidCard& request) {
  auto& battle = call.record<LastBattle>();
  require(battle.PaidCardOpen && battle.CopyId == request.Id, ErrorCode::NoSuchBattle);
  const int group = call.tables.Copy.at(request.Id).GoldAward;
  requireRoomForDraw(call, group);
  battle.PaidCardOpen = false;
  call.player().spend(item::kGold, TurnPaidCard::kGoldPrice);
  TurnPaidCard::Reply reply;
  reply.Award = drawCard(call, group);
  credit(call, reply.Award, reply.Item);
  reply.Gold = call.player().user().Gold;
  reply.Coin = call.player().user().Coin;
  return reply;
}

Revive::Reply revive(Call& call, const Revive& request) {
  Player player = call.player();
  const int heroId = player.hero(request.IsLead).HeroId;
  if (request.IsItem == RevivePayment::Card) {
    player.spend(reviveCardOf(heroId), 1);
  } else {
    require(request.IsItem == RevivePayment::Gold);
    player.spend(item::kGold, Revive::kGoldPrice);
  }
  if (heroId == kLeadHero) ++call.record<Career>().Deaths;
  return {player.user().Gold};
}

EmptyReply reportTask(Call& call, const ReportTask& report) {
  auto& tasks = call.player().character().Tasks;
  const auto task = std::ranges::find(tasks, report.Id, &TaskProgress::Id);
  require(task != tasks.end() && report.Current > 0);
  const TaskDefRow& row = call.tables.Task.at(report.Id);
  require(row.CopyId == call.record<LastBattle>().CopyId, ErrorCode::NoSuchBattle);

  const int goal = std::max(row.ConditionNum, 1);
  const int gained = std::min(report.Current, goal);
  // The coins must be caught within one battle.
  const bool addsUp = static_cast<TaskCondition>(row.Condition) != TaskCondition::CatchCoins;
  task->Current = addsUp ? std::min(task->Current + gained, goal) : std::max(task->Current, gained);
  return {};
}

}  // namespace

void addBattleFeature(Handlers& handlers) {
  handlers.add(getPoints);
  handlers.add(enterStage);
  handlers.add(passSliderCheck);
  handlers.add(reportBattle);
  handlers.add(turnPaidCard);
  handlers.add(revive);
  handlers.add(reportTask);
}

}  // namespace dusk::server
