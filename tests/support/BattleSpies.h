/*
 * Records the calls a battle makes to its HUD, controller and task tracker as plain public fields,
 * which tests read directly. Values that replace each other keep only the latest, while events are
 * counted or listed.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/world/BattleServices.h"

// Stand in for the HUD, the controller and the task tracker, and note what the simulation tells them.
namespace dusk::test {

struct HudSpy : BattleHud {
  void updateHpLabel(int value, int) override { hp = value; }
  void updateFriendHpLabel(int, int value, int) override { partnerHp = value; }
  void reloadHead(int heroId) override { fallenPartners.push_back(heroId); }
  void showMonsterInfo(MonsterBase&) override { ++monsterInfos; }
  void updateBulletLabel(int inClip, int inReserve, int) override {
    clip = inClip;
    reserve = inReserve;
  }
  void updateHeroAnger(int value) override { anger = value; }
  void updateHeroPanel() override {}
  void initLeftTop() override {}
  void showComboNum(int kills) override { combo = kills; }
  void hideComboNum() override { combo = 0; }
  void updateTipLabel(std::string_view text) override { tip = text; }
  void runZaijuCdOnDead() override { ++wrecks; }

  // These start at -1 so that a label that was never updated differs from one that was set to 0.
  int hp = -1, partnerHp = -1, clip = -1, reserve = -1;
  int anger = 0, combo = 0, monsterInfos = 0, wrecks = 0;
  std::vector<int> fallenPartners;
  std::string tip;
};

struct ControlSpy : BattleControl {
  // Entering adds one and cancelling takes it away, so the sum is 0 when the hero is not in the
  // exit. More than 1 would show an entry reported twice.
  void prePassLevel() override { ++inExit; }
  void cancelPassLevel() override { --inExit; }
  void passLevel() override { ++passes; }
  void subBlood() override { ++livesLost; }
  void gameOver() override { ++defeats; }

  int inExit = 0, passes = 0, livesLost = 0, defeats = 0;
};

struct TaskSpy final : BattleTasks {
  void addMonsterDeadNum() override { ++deaths; }
  void updateHeadDieNum() override { ++headShots; }
  // Counts the calls whether or not they carry an item.
  void updateTaskBar(std::optional<ItemId>) override { ++ticks; }

  int deaths = 0, headShots = 0, ticks = 0;
};

}  // namespace dusk::test
