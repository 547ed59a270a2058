/*
 * Holds the tuning tables for heroes, vehicles and monsters and hands out rows by id. Compact
 * lines are expanded by toConfig into full UnitConfig rows; vehicles come from a chassis row that
 * is copied and given a turret for each id. Each of the three lookups builds its own table on its
 * first call and keeps it unchanged for the rest of the run, so the pointers it returns stay
 * valid. An unknown id gives null, for which MonsterBase falls back to a default UnitConfig.
 */
#include "battle/unit/UnitConfig.h"

#include "battle/weapon/AttackFactory.h"

namespace dusk {
namespace {

using namespace AttackFactory;
using enum AttackType;
using ClassTable = std::map<int, UnitConfig>;

// Single bits, joined with | in the last column and tested with & in toConfig, so a new trait
// needs the next free power of two, 32.
enum Trait {
  kHuman = 1,   // bends its bones to the aim
  kStrafe = 2,  // steps aside at every other think
  kRun = 4,     // fires while it backs off
  kClose = 8,   // has a close attack with a delay of its own
  kSiege = 16,  // fires rockets, and keeps a target beyond the distance at which it noticed it
};

struct Muzzle {
  float length, addX, addY;
};

// The rows below are filled by position, so the order of these fields must match the columns.
// Inserting a field means changing each row, and also the chassis and soldier lines further down.
struct MonsterLine {
  int pathId;
  AttackType attackType;
  Size body, head;
  float jumpImpulse, warnDis, safeDis;
  double thinkTime;
  Muzzle gun;
  double flashTime;
  AttackPattern attack;
  int traits;
};

// clang-format off
constexpr MonsterLine kMonsters[] = {
    // path, attack test, body,     head,      jump, warn, safe, think, muzzle,  blink, pattern,  traits
  {   1, Melee,      {60, 100},  {60, 50},   210, 100,  30, 1.5, {100, 0, 0},   0, attack_1,  0},
  {   2, Melee,      {60, 150},  {0, 0},     280,   0,   0, 1.5, {100, 0, 0},   0, nullptr,   0},
  {   3, LineOfFire, {80, 110},  {80, 60},   320, 400, 150, 1.5, {100, 0, 0},   0, attack_3,  0},
  {   4, LineOfFire, {80, 110},  {80, 60},   320, 400, 150, 1.5, {100, 0, 0},   0, attack_4,  0},
  {   5, LineOfFire, {60, 100},  {60, 50},   220, 600, 250, 1.5, {90, 0, 20},   0, attack_5,  kHuman | kStrafe | kRun},
  {   6, Melee,      {80, 110},  {80, 60},   320, 120,  50, 1,   {100, 0, 0},   7, attack_6,  0},
  {   7, LineOfFire, {60, 100},  {60, 50},   220, 900, 300, 1.5, {110, 0, 10},  0, attack_7,  kHuman | kStrafe | kRun},
  {   8, LineOfFire, {60, 100},  {60, 50},   220, 600, 250, 1.5, {110, 0, 25},  0, attack_8,  kHuman | kStrafe | kRun},
  {   9, LineOfFire, {62, 100},  {62, 50},   220, 200, 100, 1.5, {110, 0, 10},  0, attack_9,  0},
  {  10, RangeBand,  {60, 100},  {60, 50},   220, 650,  20, 1.5, {110, 0, 10},  0, attack_10, kHuman},
  {  11, LineOfFire, {70, 120},  {70, 60},   320, 600, 120, 1.5, {200, 0, 10},  0, attack_11, kHuman | kRun | kClose},
  {  12, LineOfFire, {60, 110},  {60, 50},   220, 400,  80, 1.5, {100, 0, 0},   6, nullptr,   kHuman | kClose},
  {  13, LineOfFire, {60, 80},   {60, 40},   180, 220,  50, 1.5, {100, 0, 0},   6, nullptr,   kClose},
  {  14, Melee,      {80, 100},  {60, 40},   280, 300,  80, 1.5, {100, 0, 0},   0, nullptr,   kClose},
  {1401, Melee,      {80, 70},   {60, 40},   200, 300,  80, 1.5, {100, 0, 0},   0, nullptr,   kClose},
  {  15, LineOfFire, {80, 120},  {60, 52},   320, 220,  80, 1.5, {100, 0, 0},   6, nullptr,   kClose},
  {  16, LineOfFire, {60, 112},  {60, 52},   220, 800, 300, 1.5, {100, 0, 0},   6, nullptr,   kHuman | kClose},
  {  17, LineOfFire, {60, 112},  {60, 52},   220, 750, 300, 1.5, {120, 50, 60}, 0, nullptr,   kHuman | kStrafe | kRun | kClose},
  {  18, LineOfFire, {60, 112},  {60, 52},   220, 750, 300, 1.5, {100, 0, 60},  0, nullptr,   kHuman | kStrafe | kRun},
  {1801, LineOfFire, {50, 50},   {0, 0},      90,   0,   0, 0.2, {100, 0, 0},   0, nullptr,   0},
  {  19, LineOfFire, {60, 112},  {60, 52},   220, 700, 250, 1.5, {100, 0, 60},  6, nullptr,   kHuman | kRun | kClose},
  {  20, LineOfFire, {60, 112},  {60, 52},   220, 650, 250, 1.5, {90, 0, 50},   0, nullptr,   kHuman | kStrafe | kRun | kClose},
  {  21, LineOfFire, {60, 112},  {60, 52},   220, 650, 250, 1.5, {90, 0, 70},   0, nullptr,   kHuman | kStrafe | kRun | kClose},
  {  22, LineOfFire, {60, 112},  {60, 52},   220, 650, 250, 1.5, {90, 0, 50},   0, nullptr,   kHuman | kStrafe | kClose},
  {  23, LineOfFire, {60, 112},  {60, 52},   220, 650, 250, 1.5, {90, 0, 70},   0, nullptr,   kHuman | kStrafe | kRun},
  {  24, RangeBand,  {100, 200}, {60, 52},   220, 650,  20, 1,   {90, 0, 70},   0, nullptr,   kHuman},
  {  25, RangeBand,  {80, 100},  {80, 50},   220, 800,  60, 1,   {90, 0, 70},   0, nullptr,   kHuman},
  {  26, LineOfFire, {350, 180}, {0, 0},     520, 700, 200, 1,   {100, 0, 0},   0, nullptr,   kHuman | kSiege},
  {  27, LineOfFire, {120, 200}, {460, 200}, 520, 650,  30, 1,   {90, 0, 70},   0, nullptr,   kHuman},
  {  28, LineOfFire, {420, 200}, {80, 250},  520, 700, 200, 1,   {100, 0, 0},   0, nullptr,   kHuman | kSiege},
  {  33, LineOfFire, {60, 112},  {60, 52},   220, 650, 250, 1.5, {100, 0, 0},   0, nullptr,   kStrafe | kClose},
};
// clang-format on

// The four ground vehicles, which the player (from path 126) and the enemy (from path 29) both drive.
struct TurretLine {
  std::string_view bulletRes;
  float upRotate, downRotate, upRotate2, downRotate2, rotateRange;
};

// The order fixes the ids: the first entry becomes path 29 for the enemy and 126 for the player,
// the last 32 and 129. An entry put in the middle would shift the ids after it, and a fifth one
// would replace monster 33.
constexpr TurretLine kTurrets[] = {
    {"zaiju_bullet_1.png", 50, 20, 90, 45, -85},
    {"zaiju_bullet_2.png", 40, 20, 90, 30, 85},
    {"zaiju_bullet_3.png", 90, 10, 90, 90, -85},
    {"zaiju_bullet_4.png", 60, 20, 90, 40, -85},
};
constexpr int kFirstEnemyVehicle = 29;
constexpr int kFirstPlayerVehicle = 126;

// Fields not named here, such as updateTime and the rotation limits, keep the defaults of
// UnitConfig until a caller sets them. The names must stay in the order in which UnitConfig
// declares them.
UnitConfig toConfig(const MonsterLine& line) {
  UnitConfig row{.attackFunc = line.attack,
                 .attackType = line.attackType,
                 .bodyW = line.body.width,
                 .bodyH = line.body.height,
                 .headW = line.head.width,
                 .headH = line.head.height,
                 .jumpImpulse = line.jumpImpulse,
                 .warnDis = line.warnDis,
                 .safeDis = line.safeDis,
                 .thinkTime = line.thinkTime,
                 .human = (line.traits & kHuman) != 0,
                 .gunLength = line.gun.length,
                 .gunAddX = line.gun.addX,
                 .gunAddY = line.gun.addY,
                 .flashTime = line.flashTime,
                 .runAttack = (line.traits & kRun) != 0,
                 .resId = line.pathId};
  if (line.traits & kStrafe) row.attackJumpP = 5;
  if (line.traits & kClose) row.aSpeed2 = 1;
  if (line.traits & kSiege) {
    row.warnDisA = 150;
    row.bulletRes = "rocket_bullet.png";
  }
  return row;
}

// Takes the chassis by value, so the caller's row stays as it was for the next turret.
UnitConfig withTurret(UnitConfig row, int pathId, const TurretLine& turret) {
  row.resId = pathId;
  row.bulletRes = turret.bulletRes;
  row.upRotate = turret.upRotate;
  row.downRotate = turret.downRotate;
  row.upRotate2 = turret.upRotate2;
  row.downRotate2 = turret.downRotate2;
  row.rotateRange = turret.rotateRange;
  return row;
}

void addGroundVehicles(ClassTable& table, int pathId, const UnitConfig& chassis) {
  for (const TurretLine& turret : kTurrets) {
    // Creates the row or replaces one with that id. The counter is the function's own copy: from
    // 126 it fills 126 to 129.
    table[pathId] = withTurret(chassis, pathId, turret);
    ++pathId;
  }
}

ClassTable makeMonsters() {
  ClassTable table;
  for (const MonsterLine& line : kMonsters) table[line.pathId] = toConfig(line);
  const MonsterLine chassis{0,   TurretArc, {150, 100},  {80, 50}, 520, 600,
                            300, 0.5,       {100, 0, 0}, 0,        {},  kHuman};
  addGroundVehicles(table, kFirstEnemyVehicle, toConfig(chassis));
  return table;
}

ClassTable makeCards() {
  UnitConfig chassis =
      toConfig({0, LineOfFire, {150, 100}, {0, 150}, 520, 800, 600, 0.1, {100, 0, 0}, 0, {}, kHuman});
  // The rows copy the chassis as it is at that moment, so a change to it counts only for rows made
  // afterwards. This one therefore reaches all six vehicles, while flies and rotateRange2, set
  // further down, reach only 130 and 131.
  chassis.updateTime = 0.01;
  ClassTable table;
  addGroundVehicles(table, kFirstPlayerVehicle, chassis);

  chassis.flies = true;
  chassis.rotateRange2 = -90;
  // The reference stays good when 131 is added, as std::map does not move its elements. Writing
  // through it changes the row in the table, not a copy.
  UnitConfig& beamer = table[130] = withTurret(chassis, 130, {"guangsu_011.png", 0, 0, 0, 0, -90});
  beamer.mainAttackFunc = attack_131;
  beamer.attackDeg1 = -90;
  beamer.attackDeg2 = -108;
  beamer.attackDeg3 = -65;
  UnitConfig& gunship = table[131] = withTurret(chassis, 131, {"zaiju_bullet_4.png", 90, 90, 0, 0, -90});
  gunship.attackDeg2 = gunship.attackDeg3 = -15;
  return table;
}

// The three heroes share box, muzzle and attack test and differ only in the arguments. The update
// step of 0.017 s means about 59 updates a second, against 100 for the vehicles of makeCards.
UnitConfig soldier(int id, float jumpImpulse, float warnDis, float safeDis, double thinkTime) {
  UnitConfig row = toConfig({id,
                             LineOfFire,
                             {60, 110},
                             {60, 50},
                             jumpImpulse,
                             warnDis,
                             safeDis,
                             thinkTime,
                             {100, 0, 0},
                             0,
                             {},
                             kHuman});
  row.updateTime = 0.017;
  return row;
}

// Uses find because operator[] would add an empty row for an unknown key, and cannot be called on
// a const map.
const UnitConfig* findRow(const ClassTable& table, int key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

const UnitConfig* HeroConfig(int heroId) {
  static const ClassTable table{{1, soldier(1, 220, 800, 600, 0.1)},
                                {2, soldier(2, 230, 700, 300, 1)},
                                {3, soldier(3, 230, 500, 200, 1.5)}};
  return findRow(table, heroId);
}

const UnitConfig* CardConfig(int pathId) {
  static const ClassTable table = makeCards();
  return findRow(table, pathId);
}

// Paths 1401 and 1801 are plain keys like the rest. Path 30 gives the enemy vehicle with the
// second turret, and 34 gives null.
const UnitConfig* MonsterConfig(int pathId) {
  static const ClassTable table = makeMonsters();
  return findRow(table, pathId);
}

// A fixed record whose PathId 1 matches the first row of kMonsters. MonsterAttr turns it into 10
// hit points, a speed from 386 to 415 and a shot delay of 1 s; fields not set keep the record's
// defaults.
UnitDataRecord EasyMonsterData() {
  return {.PathId = 1,
          .Name = "战斗僵尸",
          .Live = 10,
          .Ammunition = 100000,
          .Speed = 400,
          .Hurt = 1,
          .ShootSpeed = 1,
          .BulletSpeed = 2000,
          .BulletTime = 0.5};
}

}  // namespace dusk
