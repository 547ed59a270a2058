#pragma once

// The stages and task conditions that game rules name.
namespace dusk {

// Rows of `Copy`.
namespace stage {
inline constexpr int kTutorial = 1;
// Battles without a map of their own borrow that of a row up to this one.
inline constexpr int kLastBorrowedMap = 145;
inline constexpr int kKillTask = 1281;
inline constexpr int kBaseDefence = 1282;
inline constexpr int kMeteorRain = 1284;
inline constexpr int kFlyingGoods = 1285;

// A stage has this many modes, and each mode as many difficulties.
inline constexpr int MaxModeNum = 4;

// The base is attacked by the plain monsters of the first kinds, at the lead hero's level.
inline constexpr int kBesiegerKinds = 9;
constexpr int besiegerId(int kind, int level) { return 1'000'000 + kind * 1000 + level; }
}  // namespace stage

// `Task.Condition` and `Train.Type`.
enum class TaskCondition {
  Kills = 1,
  HoldBase = 2,
  HeadShots = 3,
  Survive = 4,
  CatchCoins = 5,
  KillAll = 6,
  Pistols = 7,
  Rifles = 8,
  SniperRifles = 9,
  Launchers = 10,
  Shotguns = 11,
  SkillStones = 12,
  FirstWave = 13,
};

}  // namespace dusk
