/*
 * Decides what a battle sends against the player and when it is beaten, with one goal object per
 * kind of battle. makeBattleGoal() picks the object, whose update() answers a verdict from the
 * monsters left, the kills, the task's progress or the clock. Waves and kill tasks feed the
 * monster factory themselves, whereas the mini games add a spawner to the controller in start()
 * and remove it through end(). Queued monsters are counted apart from those on the field, so both
 * numbers matter for a win or a refill.
 */
#include "battle/flow/BattleGoal.h"

#include "battle/flow/FlowHud.h"
#include "battle/flow/GameController.h"
#include "battle/minigame/FlyingGoods.h"
#include "battle/minigame/Spawners.h"
#include "battle/task/TaskMgr.h"
#include "battle/unit/UnitConfig.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/UIGameEffect.h"
#include "core/config/Screen.h"
#include "core/state/Tables.h"
#include "engine/render/Sprite.h"

namespace dusk {
namespace {

using enum BattleGoal::Verdict;

MonsterFactory& monsters() { return MonsterFactory::getInstance(); }

// Each wave comes when the field has thinned. The arena is the case of no waves.
class WaveGoal : public BattleGoal {
 public:
  WaveGoal(GameController& controller, const std::vector<int>& waveIds) : m_controller(controller) {
    for (const int id : waveIds) m_stepData.push_back(tables().CopyMonster.at(id).Monster);
    // If the first wave has a single entry, every later wave waits for an empty field instead of
    // one with three monsters or fewer.
    if (!m_stepData.empty() && m_stepData.front().size() == 1) m_lackNum = 0;
  }

  Verdict update(int) override {
    if (isAllMonsterDie()) {
      m_controller.pass = true;
      GameTools::getInstance().setGameResult(GameResult::Won);
      TaskMgr::getInstance().finishAllMonsterDead();
      return Met;
    }
    if (wavesLeft() == 0 || monsters().getMonsterNum() > m_lackNum) return Running;
    // The last wave is announced one call before it is sent. With two waves, one call sends wave
    // 0, a later one finds at most m_lackNum monsters and shows the warning, and the next sends
    // wave 1 if the field is still thin and the queue empty.
    if (wavesLeft() == 1 && !m_bossCome) {
      m_bossCome = true;
      UIGameEffect::createBossComingAction();
    } else {
      createNextStepMonsters();
    }
    return Running;
  }

 private:
  int wavesLeft() const { return static_cast<int>(m_stepData.size()) - m_step; }

  bool isAllMonsterDie() const {
    return wavesLeft() == 0 && monsters().getMonsterNum() == 0 && monsters().queuedNum() == 0;
  }

  void createNextStepMonsters() {
    // Queued monsters are not in getMonsterNum(), so without this check a wave just sent would
    // look like a thin field and the next would follow at once.
    if (monsters().queuedNum() > 0) return;
    // Gets the index before it is raised below, so 0 for the first wave.
    TaskMgr::getInstance().updateTaskBar2(m_step);
    monsters().preCreateMonsterData(m_stepData[m_step++]);
  }

  GameController& m_controller;
  std::vector<std::vector<SpawnEntry>> m_stepData;
  int m_step = 0;     // the waves sent
  int m_lackNum = 3;  // at most so many are left when the next one comes
  bool m_bossCome = false;
};

class KillGoal : public BattleGoal {
 public:
  // Only what the task still lacks has to be killed: at 12 of 30, that is 18.
  explicit KillGoal(const RunningTask& task) : m_kills(task.finish - task.current) {}

  Verdict update(int) override {
    if (GameTools::getInstance().getBattleKillNum() >= m_kills) return Met;
    // Fills field and queue together up to the crowd: with 14 monsters out and 2 queued, four more
    // are queued.
    for (int count = monsters().getMonsterNum() + monsters().queuedNum(); count < kCrowd; ++count) {
      monsters().preCreateMonsterByData(kRandomSpawnPoint, EasyMonsterData());
    }
    return Running;
  }

 private:
  static constexpr int kCrowd = 20;
  int m_kills;
};

// A goal against a spawner, which runs as a child of the controller.
class MiniGame : public BattleGoal {
 public:
  MiniGame(GameController& controller, const RunningTask& task) : m_controller(controller), m_task(task) {}
  std::optional<int> timeLimit() const override { return m_task.finish; }

 protected:
  // Every final verdict of a mini game passes through here, so that no spawner outlives its goal.
  Verdict end(Verdict verdict) {
    if (m_spawner) m_spawner->removeFromParent();
    return verdict;
  }

  // With a finish of 60 the answer is Running up to second 59 and Outlasted from 60 on.
  Verdict outlast(int gameTime) {
    if (gameTime < m_task.finish) return Running;
    GameTools::getInstance().updateTaskBar();
    return end(Outlasted);
  }

  GameController& m_controller;
  const RunningTask m_task;
  Handle<Node> m_spawner;
};

class DefenceGoal : public MiniGame {
 public:
  using MiniGame::MiniGame;

  void start() override {
    const int level = GameTools::getInstance().getBattleData()->heros.front().Lv;
    m_spawner = &m_controller.add<MonsterCreater>(m_task.hard, level);
  }

  Verdict update(int gameTime) override {
    // Looked at before the clock, so a base lost in the last second is a defeat.
    if (m_blood == 0) {
      m_controller.outBattle();
      return end(Failed);
    }
    const Verdict verdict = outlast(gameTime);
    // outlast() has already removed the spawner, so it adds no monsters after the blast.
    if (verdict == Outlasted) monsters().blastAllMonster();
    return verdict;
  }

  void subBlood() override {
    // Several monsters may arrive between two updates; stopping at 0 keeps the test for 0 in
    // update() valid.
    m_blood = std::max(m_blood - 1, 0);
    if (FlowHud* hud = FlowHud::current()) hud->updateTaskBlood(m_blood);
  }

 private:
  int m_blood = TaskConfig::bloodNum;
};

class SurvivalGoal : public MiniGame {
 public:
  using MiniGame::MiniGame;
  void start() override { m_spawner = &m_controller.add<AeroliteCreater>(m_task.hard); }
  Verdict update(int gameTime) override { return outlast(gameTime); }
};

class CatchGoal : public MiniGame {
 public:
  using MiniGame::MiniGame;
  void start() override { m_spawner = &m_controller.add<PropCreater>(m_task.hard); }
  // Here the task's finish is the progress to reach and not a time, so the clock needs a limit of
  // its own.
  std::optional<int> timeLimit() const override { return TaskConfig::gameTime; }

  Verdict update(int gameTime) override {
    const bool timeIsUp = gameTime >= TaskConfig::gameTime;
    // Progress is tested before the time, so reaching the goal in the very last second still wins,
    // but as Outlasted.
    if (TaskMgr::getInstance().getTaskPer() >= m_task.finish) return end(timeIsUp ? Outlasted : Met);
    if (!timeIsUp) return Running;
    explodeBomb();
    return end(Failed);
  }

 private:
  void explodeBomb() {
    FlowHud* hud = FlowHud::current();
    if (!hud) return m_controller.outBattle();
    if (hud->bomb_spr) hud->bomb_spr->removeFromParent();
    // The battle is left only when the blast calls back. The controller may be gone by then, hence
    // the handle.
    Sprite& blast = hud->addChild(createHugeBlast([controller = Handle(&m_controller)] {
      if (controller) controller->outBattle();
    }));
    blast.setPosition(hud->worldToLocal(Screen::center()));
  }
};

void createOpponents() {
  // Each record is a copy, so the changes below do not reach the battle data.
  for (BattleHeroRecord record : GameTools::getInstance().getBattleData()->pvpHeros) {
    record.aiModel = true;
    record.identity = Monster_Identity::Monster;
    monsters().createBadHero(std::move(record));
  }
}

}  // namespace

std::unique_ptr<BattleGoal> makeBattleGoal(GameType type, GameController& controller) {
  if (type == GameType::Stage || type == GameType::WorldBoss) {
    return std::make_unique<WaveGoal>(controller, GameTools::getInstance().getGameData()->CopyMonster1);
  }
  if (type == GameType::Arena) {
    // The opponents have to be there before the first update(), because without waves an empty
    // field and queue count as a win.
    createOpponents();
    return std::make_unique<WaveGoal>(controller, std::vector<int>{});
  }
  const RunningTask* task = TaskMgr::getInstance().getStageTask();
  if (!task) return nullptr;
  switch (type) {
    case GameType::KillTask: return std::make_unique<KillGoal>(*task);
    case GameType::BaseDefence: return std::make_unique<DefenceGoal>(controller, *task);
    case GameType::MeteorRain: return std::make_unique<SurvivalGoal>(controller, *task);
    case GameType::FlyingGoods: return std::make_unique<CatchGoal>(controller, *task);
    default: return nullptr;
  }
}

}  // namespace dusk
