#pragma once

#include "battle/hero/Hero.h"
#include "battle/world/BattleLoop.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "engine/tilemap/MapFile.h"
#include "support/BattleSpies.h"
#include "support/EngineTest.h"

namespace dusk::test {

// A battle on real physics, tables and figures, with a fixed seed, and with spies for HUD, controller and
// tasks. A test may change `level`, `stage`, `battle` and `soldier` and then calls `start`.
//
// The level is a walled room with a flat ground. All figures are round: units are of level 1, never miss and
// never strike a critical hit.
class BattleTest : public EngineTest {
 protected:
  static constexpr float kGround = 160;  // the height of its surface
  static constexpr float kRoomWidth = 4000;
  static constexpr float kStartX = 1000;
  static constexpr int kHeroLife = 10000;
  static constexpr int kMonsterLife = 1000;
  static constexpr int kGunDamage = 100;
  static constexpr int kMonsterDamage = 50;

  BattleTest();

  // --- Before the start
  MapObject& addObject(const std::string& group, std::string name, const Rect& area);
  MapObject& addFloor(int id, const Rect& area) { return addObject("floor", std::to_string(id), area); }
  // Builds the battle and lets the hero land. With `stage.Scene` set, the level is that file.
  void start(GameType type = GameType::Stage);

  // --- Records to vary
  // Five shots a second from a clip of ten.
  static BattleWeaponRecord gun(GunType type = GunType::RifleGun);
  // One attack a second, at 200 px/s.
  static UnitDataRecord monster(int pathId);

  // --- In the battle
  // The unit that the player controls.
  Hero& hero() { return *tools().getHero(); }
  // Its feet are put at `y`.
  MonsterBase& spawn(UnitDataRecord record, float x, float y = kGround);
  MonsterBase& spawn(int pathId, float x, float y = kGround) { return spawn(monster(pathId), x, y); }
  // A walker that neither moves nor attacks.
  MonsterBase& dummy(float x, int life = kMonsterLife);
  Hero& addPartner(int id);
  static void place(MonsterBase& unit, float x, float y = kGround);

  // One hit of exactly that raw damage.
  static void strike(MonsterBase& attacker, MonsterBase& victim, double damage, bool onHead = false);
  // The hero pulls the trigger once.
  void shoot(float degrees = 0);
  // Holds the move stick.
  void walk(int direction, Seconds duration);
  // False if it has not come true within `limit`.
  bool waitUntil(const std::function<bool()>& condition, Seconds limit = 10);

  static int lostHp(const MonsterBase& unit) { return unit.attr.getMaxHp() - unit.attr.getHp(); }
  static int bodyCount();
  // The nodes of a type in the scene.
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> found;
    for (std::vector<Node*> open{&scene()}; !open.empty();) {
      Node* node = open.back();
      open.pop_back();
      if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
      for (Node* child : node->children()) open.push_back(child);
    }
    return found;
  }

  static GameTools& tools() { return GameTools::getInstance(); }
  static MonsterFactory& units() { return MonsterFactory::getInstance(); }

  MapFile level;
  StageRecord stage;
  BattleData battle;
  BattleHeroRecord soldier;  // the player's hero, and the model of partners
  HudSpy* hud = nullptr;
  ControlSpy* control = nullptr;
  TaskSpy tasks;
};

}  // namespace dusk::test
