/*
 * Builds a small walled level and default records, then runs a real battle on them with spies at
 * its edges. The constructor only prepares data, which a test may still change; `start` hands it
 * to the game's singletons and creates the scene. After that the helpers act through the hero's
 * own input methods or on units directly, and time passes only in steps of whole frames.
 */
#include "support/BattleTest.h"

#include "battle/weapon/AttackNode.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/UIGame.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/tilemap/TileMap.h"

namespace dusk::test {
namespace {

constexpr int kTile = 32;
constexpr int kRoomHeight = 1600;
constexpr int kWall = 64;
// At level 1 the least accuracy that never misses; its critical chance is under 1 in 100, which never comes
// up.
constexpr int kSureAim = 1;

}  // namespace

BattleTest::BattleTest() {
  tables().create();
  level.tile = {kTile, kTile};
  // 4000 / 32 gives 125 columns, and 1600 / 32 gives 50 rows.
  level.columns = static_cast<int>(kRoomWidth) / kTile;
  level.rows = kRoomHeight / kTile;
  addFloor(1, {0, 0, kRoomWidth, kGround});
  // The walls stand outside the room, from -64 to 0 and from 4000 to 4064, so the full width stays
  // walkable.
  addFloor(-1, {-kWall, 0, kWall, kRoomHeight});
  addFloor(-2, {kRoomWidth, 0, kWall, kRoomHeight});
  addObject("start", "", {kStartX, kGround + 60, 0, 0});
  addObject("monster", "1", {3000, kGround + 150, 0, 0});
  addObject("end", "", {400, kGround, 60, 100});

  soldier = {.Id = 1,
             .PathId = 1,
             .Live = kHeroLife,
             .Ammunition = 100,
             .Speed = 400,
             .resId = 1,
             .takeWeapons = {gun()}};
}

MapObject& BattleTest::addObject(const std::string& group, std::string name, const Rect& area) {
  return level.objectGroups[group].emplace_back(
      MapObject{std::move(name), area.x, area.y, area.width, area.height});
}

void BattleTest::start(GameType type) {
  stage.gameType = battle.gameType = type;
  battle.heros = {soldier};
  // The records are handed over before `UIGame` is added, as the battle is built from them.
  tools().setGameData(stage);
  tools().setBattleData(battle);
  tools().setTaskTracker(tasks);
  Data::getInstance().mScene = &scene();
  Data::getInstance().Status = GameStatus::Battle;

  scene().add<BattleLoop>();
  Node& root = scene().add();
  root.setScale(GameScale);
  tools().setGameRoot(root);
  tools().setScreenLayer(root.addChild(make<Node>(), 1001));
  // Without a scene file the map comes from `level`; otherwise a null map is passed.
  root.add<UIGame>([] { return make<ControlSpy>(); }, stage.Scene.empty() ? make<TileMap>(level) : nullptr);
  // The cast holds because the factory given to `UIGame` makes a `ControlSpy`.
  control = static_cast<ControlSpy*>(tools().getGameControl());
  hud = &scene().add<HudSpy>();
  tools().setUIBattle(*hud);
  // The hero starts 60 above the ground and needs this time to land.
  wait(0.5);
}

BattleWeaponRecord BattleTest::gun(GunType type) {
  return {.type = type,
          .pathId = 1001 + 10 * static_cast<int>(type),
          .speed = 2000,
          .time = 1,
          .shootDelay = 0.2,
          .damage = kGunDamage,
          .maxbulletNum = 10,
          .reloadTime = 1,
          .accuracy = GameMgr::SecretVal(kSureAim)};
}

UnitDataRecord BattleTest::monster(int pathId) {
  return {.PathId = pathId,
          .Live = kMonsterLife,
          .Speed = 200,
          .Hurt = kMonsterDamage,
          .Accuracy = kSureAim,
          .ShootSpeed = 1,
          .BulletSpeed = 1200,
          .BulletTime = 2};
}

MonsterBase& BattleTest::spawn(UnitDataRecord record, float x, float y) {
  MonsterBase* unit = units().createMonster(std::move(record));
  if (!unit) throw std::invalid_argument("no class has that path id");
  place(*unit, x, y);
  return *unit;
}

MonsterBase& BattleTest::dummy(float x, int life) {
  UnitDataRecord record = monster(1);
  record.Live = life;
  MonsterBase& unit = spawn(record, x);
  unit.stop = true;
  return unit;
}

Hero& BattleTest::addPartner(int id) {
  BattleHeroRecord record = soldier;
  // Both ids must change, or the partner would still carry one of the player's hero.
  record.Id = record.resId = id;
  return units().createHero(record);
}

void BattleTest::place(MonsterBase& unit, float x, float y) {
  // Half the body's height lifts the centre so that the feet come to `y`, plus 1 to keep clear of
  // the ground. A body 100 high at 160 is centred at 211.
  unit.setPositionWithBody({x, y + unit.config.bodyH / 2 + 1});
}

void BattleTest::strike(MonsterBase& attacker, MonsterBase& victim, double damage, bool onHead) {
  const auto hit = make<AttackNode>();
  hit->owner = attacker;
  hit->damage = damage;
  hit->accuracy = kSureAim;
  // Calls the victim directly, so no bullet has to fly or meet a body.
  victim.hurtBase(*hit, onHead);
}

void BattleTest::shoot(float degrees) {
  // A shot within the delay of the last one would be lost, so this waits until the gun is ready.
  waitUntil([this] { return hero().shootTime <= 0; });
  hero().setAttacking(true);
  hero().answerDegreeNoRevise(degrees);
  frames(2);
  hero().setAttacking(false);
}

void BattleTest::walk(int direction, Seconds duration) {
  // The slack keeps rounding errors in the sum from adding one frame too many.
  for (Seconds held = 0; held < duration - kTimeSlack; held += kFrameTime) {
    hero().answerMoving(true, direction);
    frames(1);
  }
  hero().answerMoving(false);
}

bool BattleTest::waitUntil(const std::function<bool()>& condition, Seconds limit) {
  // The condition is tested before each frame, so one that already holds costs no time. It is
  // evaluated again for the result and should therefore have no side effects.
  for (Seconds waited = 0; waited < limit && !condition(); waited += kFrameTime) frames(1);
  return condition();
}

int BattleTest::bodyCount() { return BodyFactory::world().bodyCount(); }

}  // namespace dusk::test
