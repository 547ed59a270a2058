#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "battle/unit/UnitDataRecord.h"
#include "rules/tables/StageRows.h"

namespace dusk {

enum class GameType {
  Tutorial = 0,
  Stage = 1,
  Arena = 2,
  KillTask = 3,
  BaseDefence = 4,
  MeteorRain = 5,
  FlyingGoods = 6,
  WorldBoss = 7,
};

// Where a battle was started from.
enum class BattleEntry { Campaign = 0, Task = 1, WorldBoss = 2, ArmyFight = 3 };

// The stage of the running battle: its `Copy` row, with the choices of whoever started it laid over it.
struct StageRecord : CopyRow {
  int CopyId = 0;
  GameType gameType = GameType::Stage;
  std::optional<BattleEntry> Step;  // absent for the tutorial and the arena
  int Chapter = 1;
  int Class = 1;
  int Level = 1;
  int Mode = 1;
  std::optional<int> maxClass;
};

// Who fights in the running battle, and what its monsters drop.
struct BattleData {
  GameType gameType = GameType::Stage;
  std::vector<BattleHeroRecord> heros;  // the lead hero first
  std::vector<BattleHeroRecord> pvpHeros;
  // The skeletons to preload.
  std::set<int> monsterPathIds;
  std::set<int> heroPathIds;
  std::set<int> cardPathIds;
  // By monster id, one list for each monster; they are used up from the end.
  std::map<int, std::vector<DropList>> dropData;
};

}  // namespace dusk
