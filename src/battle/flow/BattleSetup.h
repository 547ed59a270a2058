#pragma once

#include "battle/world/BattleData.h"
#include "rules/protocol/commands/Battle.h"

namespace dusk {

// What a screen hands to BattleLoading to start a battle. The tutorial and the arena give only the first two.
struct BattleSetup {
  int CopyId = 0;
  GameType gameType = GameType::Stage;
  std::optional<BattleEntry> Step;
  std::optional<int> City;
  int Chapter = 1;
  int Class = 1;
  int Level = 1;
  int Mode = 1;
  std::optional<int> mapCopyId;  // the row whose map and background are used
  std::optional<int> maxClass;   // the chapter's highest cleared stage before this battle
  StageDrops BattleRes;
  StageOverrides overrides;
};

// Takes over the server's answer to entering the stage, and settles the game type and the map.
void completeSetup(BattleSetup& setup, const EnterStage::Reply& reply);

// Throws TableError for a stage that has no row.
StageRecord makeStageRecord(const BattleSetup& setup);

// From the player model and, in the arena, the opponent's.
BattleData makeBattleData(const BattleSetup& setup, const StageRecord& stage);

}  // namespace dusk
