#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "battle/world/BattleData.h"
#include "battle/world/BattleServices.h"
#include "engine/base/Signal.h"

namespace dusk {

class BattleLoop;
class Hero;
class Map;
class UIGame;

// What the next report to the server will tell. A new period starts with the battle, and again whenever the
// bag that was opened in mid-battle closes.
struct BattlePeriod {
  Secret ZomDieNum;                           // monsters that died, whoever killed them
  Secret ZomBoss;                             // bosses that the player's heroes killed
  std::map<int, Secret> gameExpData;          // by hero id
  std::map<ItemId, int> getPropIdData;        // goods and currencies picked up
  std::map<ItemId, int> usePropNum;           // consumables used
  std::map<GoodsType, int> equipNolNumTable;  // bag slots in use when the period began
  std::map<GoodsType, int> equipNumTable;     // and those filled since
};

enum class GameResult { Undecided = 0, Won = 1, Lost = 2 };

// The registry of the running battle: it hands every battle module the shared objects, keeps the counters
// for the server, and passes events on to the task tracker. It owns no node; a getter gives null before the
// object is set and after it is gone.
class GameTools : public Tracked {
 public:
  static GameTools& getInstance();
  GameTools();

  // Starts a battle's bookkeeping and forgets the last battle's data.
  void setGameData(StageRecord stage);
  const StageRecord* getGameData() const { return m_battle.gameData ? &*m_battle.gameData : nullptr; }
  void setBattleData(BattleData battleData) { m_battle.battleData = std::move(battleData); }
  BattleData* getBattleData() { return m_battle.battleData ? &*m_battle.battleData : nullptr; }
  // `Stage` outside a battle.
  GameType gameType() const;
  // Empties the registry.
  void destroyInstance();

  // --- The shared objects
  void setGameRoot(Node& root) { m_battle.gameRoot = &root; }
  Node* getGameRoot() const { return m_battle.gameRoot.get(); }
  // Inside the scaled root, above the world, fixed to the screen.
  void setScreenLayer(Node& layer) { m_battle.screenLayer = &layer; }
  Node* getScreenLayer() const { return m_battle.screenLayer.get(); }
  void setEffectLayer(Node& layer) { m_battle.uiEffect = &layer; }
  Node* getEffectLayer() const { return m_battle.uiEffect.get(); }
  void setGameView(UIGame& view);
  UIGame* getGameView() const { return m_battle.gameView.get(); }
  void setGameLoop(BattleLoop& loop);
  BattleLoop* getGameLoop() const { return m_battle.gameLoop.get(); }
  void setGameMap(Map& map);
  Map* getGameMap() const { return m_battle.map.get(); }
  // For code that runs only while there is a map; throws std::logic_error if there is none.
  Map& map() const { return *m_battle.map; }
  // The unit that the player controls: the lead hero or his vehicle.
  void setHero(Hero& hero);
  Hero* getHero() const { return m_battle.hero.get(); }
  void setUIBattle(BattleHud& hud) { m_battle.uiBattle = &hud; }
  BattleHud* getUIBattle() const { return m_battle.uiBattle.get(); }
  void setGameControl(BattleControl& control) { m_battle.gameControl = &control; }
  BattleControl* getGameControl() const { return m_battle.gameControl.get(); }
  void setTaskTracker(BattleTasks& tasks) { m_battle.tasks = &tasks; }

  // --- Bookkeeping
  const BattlePeriod& period() const { return m_battle.period; }
  // Starts a new period.
  void resetDataEquip();
  void updateZomDieNum();
  int getZomDieNum() const { return GameMgr::unSecretVal(m_battle.period.ZomDieNum); }
  // Over all periods.
  int getBattleKillNum() const { return GameMgr::unSecretVal(m_battle.killNum); }
  // Books a kill by the lead hero or a partner.
  void setGameGetExp(const UnitDataRecord& victim, const UnitDataRecord& killer);
  int getGameGetExp(int heroId) const;
  // Books a pickup, or answers which bag is too full for it.
  std::optional<GoodsType> setGameGetEquip(ItemId item, int count = 1);
  // The controlled unit uses a life potion or an ammunition box of that strength.
  void userProp(ItemId item, int effect);
  int usePropNum(ItemId item) const;
  void setGameResult(GameResult result) { m_battle.result = result; }
  GameResult getGameResult() const { return m_battle.result; }
  void reviveFriend(int heroId = 2) const;

  // --- The reward cards: the free one, then the paid one
  std::array<std::optional<DropItem>, 2>& BattleDropTable() { return m_battle.awards; }
  // The silver for what the server sold because the bags had no room for it.
  int& soldForRoom() { return m_battle.soldForRoom; }
  const std::array<std::vector<DropRow>, 2>& goodsTable() const { return m_battle.goodsTable; }

  // --- For the task tracker and the HUD
  void updateTaskMonsterDead() const;
  void updateHeadDieNum() const;
  void updateTaskBar(std::optional<ItemId> item = {}) const;
  void updateLayerTopHeroLv() const;

  // The lead hero has gained experience, so its bar wants redrawing.
  Signal<> expGained;
  // A second into the battle: the moment for a battle's guide to start.
  Signal<> guideDue;

 private:
  struct Battle {
    std::optional<StageRecord> gameData;
    std::optional<BattleData> battleData;
    Handle<Node> gameRoot, screenLayer, uiEffect;
    Handle<UIGame> gameView;
    Handle<BattleLoop> gameLoop;
    Handle<Map> map;
    Handle<Hero> hero;
    Handle<BattleHud> uiBattle;
    Handle<BattleControl> gameControl;
    Handle<BattleTasks> tasks;
    BattlePeriod period;
    Secret killNum;
    GameResult result = GameResult::Lost;
    std::array<std::optional<DropItem>, 2> awards;
    int soldForRoom = 0;
    std::array<std::vector<DropRow>, 2> goodsTable;
  };

  Battle m_battle;
};

}  // namespace dusk
