#pragma once

// What the simulation asks of the HUD, the controller and the task tracker. It runs without any of them.

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "rules/Ids.h"

namespace dusk {

class MonsterBase;

class BattleHud : public Node {
 public:
  virtual void updateHpLabel(int hp, int maxHp) = 0;
  virtual void updateFriendHpLabel(int heroId, int hp, int maxHp) = 0;
  // A partner has fallen and can be revived.
  virtual void reloadHead(int heroId) = 0;
  // An elite's or a boss's hit points have changed.
  virtual void showMonsterInfo(MonsterBase& unit) = 0;
  virtual void updateBulletLabel(int clip, int reserve, int capacity) = 0;
  virtual void updateHeroAnger(int anger) = 0;
  virtual void updateHeroPanel() = 0;
  // The player has gained a level.
  virtual void initLeftTop() = 0;
  virtual void showComboNum(int kills) = 0;
  virtual void hideComboNum() = 0;
  virtual void updateTipLabel(std::string_view text) = 0;
  // The vehicle is destroyed, which ends the ride.
  virtual void runZaijuCdOnDead() = 0;

  // Set by the tutorial: the next healing skill heals in full.
  bool isUseSkill9 = false;
};

class BattleControl : public Node {
 public:
  // The player has entered and left the exit. These and `subBlood` may come inside the world step.
  virtual void prePassLevel() = 0;
  virtual void cancelPassLevel() = 0;
  virtual void passLevel() = 0;
  // A monster has reached a defence gate.
  virtual void subBlood() = 0;
  // The battle is lost.
  virtual void gameOver() = 0;

  // Every wave is cleared and the exit is open.
  bool pass = false;
};

class BattleTasks : public Tracked {
 public:
  virtual void addMonsterDeadNum() = 0;
  virtual void updateHeadDieNum() = 0;
  // With the item of a pickup; without one for a drop or a mini-game's point.
  virtual void updateTaskBar(std::optional<ItemId> item) = 0;

 protected:
  ~BattleTasks() = default;
};

}  // namespace dusk
