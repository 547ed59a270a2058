#pragma once

#include "core/loading/BattleAssets.h"

// Trades the hub's sprite sheets for the battle's and back, one texture at a time, behind the loading
// screens. A scene switch drops the steps that are still pending.
namespace dusk::LoadingMgr {

enum class LoadState {
  Running,
  SheetsIn = 1,  // the login payload is being handed out, or the battle's preloads run
  Complete = 2,
  Back,  // the hub's sheets are in again after a battle
};

LoadState getSuccess();

// Loads the hub's sheets, unless the character is new, and hands out the login payload.
void createLogin();
void createGoBattle(BattleAssets assets);
void createBattleBack();

// Frees the world bosses' preview textures that nothing holds.
void removeSpineMonster();

}  // namespace dusk::LoadingMgr
