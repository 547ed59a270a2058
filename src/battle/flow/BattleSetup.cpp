/*
 * Settles what kind of battle is fought and on which map, in two steps. completeSetup merges the
 * server's answer into the setup, and makeStageRecord then builds the stage from its table row,
 * the server's overrides and the setup's own values. The second step reads what the first one
 * stored, so the order matters.
 */
#include "battle/flow/BattleSetup.h"

#include <algorithm>
#include <cctype>

#include "core/state/Tables.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "rules/Stages.h"

namespace dusk {
namespace {

struct SpecialStage {
  int copyId;
  GameType gameType;
  bool borrowsMap;
};

// Entering one of these stages fixes the game type, whatever the server or the entry says. Those
// with `true` play on a map drawn from another stage.
constexpr SpecialStage kSpecialStages[] = {
    {stage::kKillTask, GameType::KillTask, true},
    {stage::kBaseDefence, GameType::BaseDefence, false},
    {stage::kMeteorRain, GameType::MeteorRain, true},
    {stage::kFlyingGoods, GameType::FlyingGoods, false},
};

// Relies on Tutorial and WorldBoss being the lowest and highest values of the enum.
bool isGameType(int number) {
  return number >= static_cast<int>(GameType::Tutorial) && number <= static_cast<int>(GameType::WorldBoss);
}

// The stem becomes part of a path, so the server may name no folder with it.
void takeFileStem(std::string& stem, const std::optional<std::string>& offered) {
  if (!offered) return;
  // The parameter is unsigned because isalnum is undefined for negative characters. "map_01"
  // passes, while "a/b" or "a.b" does not.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  if (!offered->empty() && std::ranges::all_of(*offered, isPlain)) {
    stem = *offered;
  } else {
    log::warn("the server's \"{}\" is no plain file name; keeping \"{}\"", *offered, stem);
  }
}

void applyOverrides(CopyRow& row, const StageOverrides& overrides) {
  takeFileStem(row.Scene, overrides.Scene);
  takeFileStem(row.BackGround, overrides.BackGround);
  row.Zname = overrides.Zname.value_or(row.Zname);
  row.Gname = overrides.Gname.value_or(row.Gname);
  row.CopyMonster1 = overrides.CopyMonster1.value_or(row.CopyMonster1);
}

}  // namespace

void completeSetup(BattleSetup& setup, const EnterStage::Reply& reply) {
  setup.BattleRes = reply.BattleRes;
  setup.overrides = reply;
  const auto special = std::ranges::find(kSpecialStages, setup.CopyId, &SpecialStage::copyId);
  if (special != std::end(kSpecialStages)) {
    setup.gameType = special->gameType;
    if (special->borrowsMap) setup.mapCopyId = Director::getInstance().random().upTo(stage::kLastBorrowedMap);
  } else if (setup.Step == BattleEntry::WorldBoss) {
    setup.gameType = GameType::WorldBoss;
  } else if (reply.gameType && isGameType(*reply.gameType)) {
    setup.gameType = static_cast<GameType>(*reply.gameType);
  }
}

StageRecord makeStageRecord(const BattleSetup& setup) {
  // A copy, so the overrides never touch the shared table.
  StageRecord stage{tables().Copy.at(setup.CopyId)};
  applyOverrides(stage, setup.overrides);
  stage.CopyId = setup.CopyId;
  stage.gameType = setup.gameType;
  stage.Step = setup.Step;
  stage.City = setup.City.value_or(stage.City);
  stage.Chapter = setup.Chapter;
  stage.Class = setup.Class;
  stage.Level = setup.Level;
  stage.Mode = setup.Mode;
  stage.maxClass = setup.maxClass;
  // Comes after the overrides, so a borrowed map also wins over a scene named by the server. Names
  // and waves remain those of the stage itself.
  if (setup.mapCopyId) {
    const CopyRow& lender = tables().Copy.at(*setup.mapCopyId);
    stage.Scene = lender.Scene;
    stage.BackGround = lender.BackGround;
  }
  return stage;
}

}  // namespace dusk
