#pragma once

#include <functional>

#include "battle/world/GameTools.h"
#include "rules/protocol/commands/Battle.h"

// Tells the server how the battle goes, and applies its answers. A battle has one result: once that is out,
// further reports send nothing and call nothing.
namespace dusk::BattleReport {

bool isResultSent();

// Reports the period so far. `Undecided` is the report in mid-battle; after a refusal its period goes on.
void GameOverSendHttp(GameResult result, std::function<void(bool accepted)> onAnswer = {});

// Pays for a second reward card; `onDone` runs only if it is granted.
void GameOverFanPaiSendHttp(std::function<void()> onDone);

// Returns to the hub, once the toast on screen has been read.
void leaveAfterToast();

// A refusal leads back to the hub.
void PvpGameOverHttp(GameResult result);

// Pays for a hero's revival, and revives it. The callbacks run only while that battle lasts.
void reLive(int heroId, RevivePayment payment, std::function<void()> onOk = {},
            std::function<void()> onRefused = {});

}  // namespace dusk::BattleReport
