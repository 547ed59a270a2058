// Short cuts into a battle, and a look at its units.

#include <algorithm>
#include <cmath>

#include "battle/flow/BattleLoading.h"
#include "battle/flow/BattleScene.h"
#include "battle/task/TaskMgr.h"
#include "battle/unit/MonsterBase.h"
#include "battle/world/MonsterFactory.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "hub/stage/StageEntry.h"
#include "pilot/Pilot.h"
#include "player/OtherPlayMgr.h"
#include "player/PlayMgr.h"
#include "server/Server.h"
#include "server/dispatch/Call.h"
#include "server/model/BattleRecords.h"
#include "server/model/Campaign.h"
#include "server/model/Outfit.h"
#include "server/model/WorldBoss.h"

namespace dusk::pilot {
namespace {

using wire::Value;

// Simulated time, as Pilot::waitUntil counts it.
constexpr Seconds kLongestLoad = 30;
constexpr int kMostSpawned = 200;

// The game types that have a stage of their own.
const std::map<GameType, int> kOwnStages{{GameType::KillTask, stage::kKillTask},
                                         {GameType::BaseDefence, stage::kBaseDefence},
                                         {GameType::MeteorRain, stage::kMeteorRain},
                                         {GameType::FlyingGoods, stage::kFlyingGoods}};

// Of the rows that match, the one whose level is nearest to the player's.
template <class Table, class Predicate>
auto nearestInLevel(const Table& table, Predicate matches) {
  // The player's level is read once, when the lambda is made. Only a strictly smaller gap replaces
  // the row held, so of levels 8 and 12 for a player at 10, the one that comes first in the table
  // stays. The result points into the table, and is null when no row matches.
  const auto gap = [level = PlayMgr::getInstance().getPlayerLv()](const auto& row) {
    return std::abs(row.Lv - level);
  };
  decltype(&*table.begin()) nearest = nullptr;
  for (const auto& row : table) {
    if (matches(row) && (!nearest || gap(row) < gap(*nearest))) nearest = &row;
  }
  return nearest;
}

// Gives the account what the server asks for: the wins before a campaign stage, or a side stage's task.
void qualify(Pilot& pilot, const CopyRow& stage, const TaskDefRow* task) {
  // Without a built-in server nothing is changed, neither the account nor the client's task list.
  server::Server* server = pilot.game().server();
  if (!server) return;
  server->edit(
      pilot.game().options().build.desktopAccount,
      [&](server::Call& call) {
        call.record<server::SliderCheck>() = {};
        if (stage.City > 0) call.record<server::Campaign>().openUpTo(call.tables, stage);
        // Replaces all the tasks that the account had with this one.
        if (task) call.player().character().Tasks = {{task->Id, 0}};
      },
      Data::getInstance().ServerList.Id);
  // The edit above reaches the account on the server; the client's own list has to be told
  // separately.
  if (task) TaskMgr::getInstance().addTask(task->Id);
  PlayMgr::getInstance().PointList.reset();
}

// A world boss is fought in its event's hours after signing up: the clock goes on to them if need be.
void qualifyForWorldBoss(Pilot& pilot, const CopyRow& stage) {
  qualify(pilot, stage, nullptr);
  server::Server* server = pilot.game().server();
  if (!server) return;
  const auto edit = [&](const std::function<void(server::Call&)>& change) {
    server->edit(pilot.game().options().build.desktopAccount, change, Data::getInstance().ServerList.Id);
  };
  // The work takes two edits, because the clock has to move between them: the first only measures
  // the wait, and the sign-up in the second runs after the clock has been advanced. Within the
  // event's hours the wait is 0 and the clock stays where it is.
  int wait = 0;
  edit([&](server::Call& call) {
    wait = server::isWorldBossTime(call) ? 0 : server::secondsToWorldBoss(call);
  });
  pilot.clock().advance(wait);
  edit([&](server::Call& call) {
    const WordBossRow* boss = server::worldBossOf(call.tables, stage.Id);
    // Clears any earlier entry, so that the sign-up starts afresh.
    call.record<server::BossEntry>() = {};
    try {
      if (boss) server::signUpForWorldBoss(call, *boss);
    } catch (const server::Refusal&) {
      // Out of the boss's band: the stage refuses the player as the server would.
    }
  });
}

void enterTaskStage(Pilot& pilot, const CopyRow& stage) {
  const RunningTask* running = TaskMgr::getInstance().getTask();
  // A finish of 0 counts as 1, so a task with no target is still open at 0. A task at 3 of 3 is
  // done, and a fresh one is given instead.
  const bool hasTask =
      running && running->CopyId == stage.Id && running->current < std::max(running->finish, 1);
  const TaskDefRow* task =
      nearestInLevel(tables().Task, [&](const TaskDefRow& row) { return row.CopyId == stage.Id; });
  // A task already under way on this stage is kept with its progress; passing null leaves the
  // account's tasks alone.
  qualify(pilot, stage, hasTask ? nullptr : task);
  // Depends on whether the table has a task for this stage, not on whether one was just given. A
  // stage without a task is still entered.
  if (task) Data::getInstance().LastOpenLayer = ReturnScreen::task;
  enterStage({.CopyId = stage.Id, .Step = BattleEntry::Task});
}

void enterCampaignStage(Pilot& pilot, const CopyRow& stage) {
  // The stage's City is above 0 here, which is what makes qualify open the campaign up to it.
  qualify(pilot, stage, nullptr);
  enterStage({.CopyId = stage.Id,
              .Step = BattleEntry::Campaign,
              .City = stage.City,
              .Chapter = stage.Zid,
              .Class = stage.Gid,
              .Level = stage.Difficulty,
              .Mode = stage.Type});
}

// The opponent is an account of the player's level.
void enterArena(Pilot& pilot, const CopyRow& stage) {
  server::Server* server = pilot.game().server();
  if (!server) throw Failure("an opponent can only be made on the game's own server");
  const int level = PlayMgr::getInstance().getPlayerLv();
  // These are filled inside the edit and outlive it, since the client's side of the opponent is
  // built after the call is over.
  std::vector<PackRow> pack;
  HeroRow hero;
  ArenaSide side{.name = "陪练"};
  server->edit("sparring-partner", [&](server::Call& call) {
    server::Player rival = call.player();
    rival.raiseTo(kLeadHero, level);
    server::fitOut(call, call.uid(), kLeadHero, {.quality = 1});
    pack = rival.packRows();
    hero = rival.rowOf(rival.hero(kLeadHero));
    side.Uid = call.uid();
  });
  // The opponent has to be complete in OtherPlayMgr before the loading of the battle is created
  // below.
  OtherPlayMgr& other = OtherPlayMgr::getInstance();
  other.parserOtherUserInfo(0, 0);
  other.parserAllEquipsOrWeapons(pack);
  other.parserOtherHeroInfo(hero);
  const UserRecord& user = Data::getInstance().userList;
  other.setPvpGameOverData({.name = user.Name, .Uid = user.UId}, side);
  BattleLoading::create({.CopyId = stage.Id, .gameType = GameType::Arena});
}

// The type decides first, and the stage's City only for the types left over. So the four types
// with stages of their own reach the last two branches, where a City above 0 means a campaign
// stage and anything else a task stage.
void enter(Pilot& pilot, const CopyRow& stage, GameType type) {
  if (type == GameType::Tutorial) {
    BattleLoading::create({.CopyId = stage.Id, .gameType = type});
  } else if (type == GameType::Arena) {
    enterArena(pilot, stage);
  } else if (type == GameType::WorldBoss) {
    qualifyForWorldBoss(pilot, stage);
    enterStage({.CopyId = stage.Id, .Step = BattleEntry::WorldBoss});
  } else if (stage.City > 0) {
    enterCampaignStage(pilot, stage);
  } else {
    enterTaskStage(pilot, stage);
  }
}

// Answers when the battle runs. The types 3 to 6 are played on their own stages, whichever is named.
Answer battle(Pilot& pilot, Arguments& arguments) {
  const int copyId = arguments.integer("a stage's id");
  // The number is cast before its range is known; the check after the arguments' end turns away
  // whatever lies outside the enum's ends.
  const auto type =
      arguments.empty() ? GameType::Stage : static_cast<GameType>(arguments.integer("a game type"));
  arguments.end();
  if (type < GameType::Tutorial || type > GameType::WorldBoss) throw Failure("the game types are 0 to 7");
  if (Data::getInstance().Status != GameStatus::Hub) throw Failure("a battle starts from the hub");
  const CopyRow* stage = tables().Copy.find(kOwnStages.contains(type) ? kOwnStages.at(type) : copyId);
  if (!stage) throw Failure("there is no stage " + std::to_string(copyId));

  enter(pilot, *stage, type);
  // Entering only sets the loading off. The battle counts as running once its scene exists and the
  // loading layer is gone, so both are asked for. A stage that turns the player away also ends
  // here, when the time runs out.
  if (!pilot.waitUntil([] { return BattleScene::getLayer() && !BattleLoading::getLayer(); }, kLongestLoad)) {
    throw Failure("the battle did not start");
  }
  return {};
}

// MONSTER is a row's id, or else a kind.
Answer spawn(Pilot& pilot, Arguments& arguments) {
  const int id = arguments.integer("a monster's id or kind");
  const int count = arguments.empty() ? 1 : arguments.integer("a count");
  arguments.end();
  if (!BattleScene::getLayer()) throw Failure("no battle is running");
  if (count < 1 || count > kMostSpawned) throw Failure("the count is 1 to " + std::to_string(kMostSpawned));
  // An id wins over a kind: only when no row has this id is it read as a PathId, and then the row
  // nearest to the player's level is taken.
  const MonsterRow* row = tables().Monster.find(id);
  if (!row) row = nearestInLevel(tables().Monster, [&](const MonsterRow& each) { return each.PathId == id; });
  if (!row) throw Failure("there is no monster " + std::to_string(id));

  MonsterFactory& factory = MonsterFactory::getInstance();
  const SpawnEntry entry{kRandomSpawnPoint, row->Id, count};
  factory.preCreateMonsterData({&entry, 1});
  // Allows a frame for each monster and a second more. The result is not looked at, so the answer
  // comes even if some are still queued.
  pilot.waitUntil([&] { return factory.queuedNum() == 0; }, count * kFrameTime + 1);
  // Tells a caller who named a kind which row was chosen.
  return {{"id", row->Id}};
}

// Positions are rounded to whole numbers. The monster side is tested first, so "hero" and
// "partner" tell apart only units of the player's side.
Value describe(const MonsterBase& unit) {
  const auto whole = [](float value) { return static_cast<std::int64_t>(std::llround(value)); };
  const char* side = unit.isMonsterSide() ? "monster" : unit.isPlayer() ? "hero" : "partner";
  return Value::Object{{"side", side},
                       {"id", unit.data->Id},
                       {"path", unit.data->PathId},
                       {"x", whole(unit.position().x)},
                       {"y", whole(unit.position().y)},
                       {"hp", unit.attr.getHp()},
                       {"maxHp", unit.attr.getMaxHp()},
                       {"alive", unit.isAlive()}};
}

Value units(Pilot&) {
  Value::Array all;
  // False comes first, so the player's side is listed ahead of the monsters.
  for (const bool monsterSide : {false, true}) {
    for (const MonsterBase* unit : MonsterFactory::getInstance().getSide(monsterSide))
      all.push_back(describe(*unit));
  }
  return all;
}

}  // namespace

// The two commands act on the battle, while "units" is a field of the state and only reads it.
void addBattleCommands(Commands& commands) {
  commands.byName.insert({{"battle", battle}, {"spawn", spawn}});
  commands.stateFields.insert({"units", units});
}

}  // namespace dusk::pilot
