#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

// The battle's vocabulary of numbers and names.
namespace dusk {

// Collision categories. Each is one bit, so the sum of a contact's two categories names the pair.
inline constexpr int ConstBitTypeFloor = 1;
inline constexpr int ConstBitTypeHero = 2;    // the player's side
inline constexpr int ConstBitTypeBullet = 4;  // its shots and blasts
inline constexpr int ConstBitTypeMonster = 8;
inline constexpr int ConstBitTypeProp = 16;  // pickups
inline constexpr int ConstBitTypeMBullet = 32;
inline constexpr int ConstBitTypeShield = 64;
inline constexpr int ConstBitTypeDoor = 128;
inline constexpr int ConstBitTypeBoard = 256;  // barriers and other things that are struck
inline constexpr int ConstBitTypeGouzi = 512;  // hooks
inline constexpr int ConstBitTypeLift = 1024;
inline constexpr int ConstBitTypeAll = -1;

inline constexpr float GameScale = 0.7f;  // of the battle's root node
inline constexpr float PTM_RATIO = 32;    // pixels in a physics metre
inline constexpr float DEFAULT_JUMPIMPULSE = 250;
inline constexpr int AutoRecoveryTime = 5;     // quiet seconds before a hero regenerates
inline constexpr int AutoCreatePropTime = 10;  // seconds until an emptied supply point is filled
inline constexpr int MaxAnger = 1000;

float ConstScreenWidth();
float ConstScreenHeight();
Vec2 ConstScreenMid();
// The same in the units of the battle world.
float ConstScreenScaleWidth();
float ConstScreenScaleHeight();
Vec2 ConstScreenScaleMid();

// Where the view may hold the hero: left of centre while it faces right, and higher up in a plane.
Vec2 ConstScreenCameraLeft();
Vec2 ConstScreenCameraRight();
Vec2 ConstScreenCameraLeftPlane();
Vec2 ConstScreenCameraRightPlane();
// The one of the four that is in use. The hero assigns it, and it lasts from one battle to the next.
Vec2& ConstScreenCamera();

// A weapon's `SubType`, and the id of its sound.
enum class GunType { RifleGun = 1, SniperGun = 2, ShotGun = 3, RocketGun = 4, PistolGun = 5, GatlinGun = 6 };

enum class Monster_States {
  Stand = 1,
  Run = 2,
  Squat = 3,
  Dead = 4,
  Jump = 5,
  RunJump = 6,
  Hurt = 7,
  SquatWalk = 8,
  AddBullet = 9,
  Walk = 10,
  BackWalk = 11,
  Shoot = 20,
};

enum class Monster_Identity { Hero = 1, Monster = 2, Friend = 3 };
enum class Monster_Type { Normal = 1, Elite = 2, Boss = 3 };
enum class MonsterMoveType { Walk = 1, Fly = 2 };
enum class WeaponType { Hand = 1, Gun = 2 };
// The style of a floating number.
enum class Num_Type { normal = 1, crit = 2, poison = 3, recovery = 4, reboun = 5, miss = 6 };

// In all that follows, a number that names no gun counts as the rifle.

// What stands for the gun in the names of animations and attachments: "zdbq".
std::string_view gunSkinCode(GunType gun);
// The sprite frame of a bullet whose record names none.
std::string_view Bullet_Res(GunType gun);

// The animation of each state; a state that is not in it has none.
using AnimationSet = std::map<Monster_States, std::string>;
// Those of a human figure that holds the gun.
const AnimationSet& Monster_Animations(GunType gun);

// The word for a monster's rank.
std::string_view StringRes(Monster_Type rank);

namespace Constant {

enum class PropEffect { Blood = 1, Bullet = 2, BigBullet = 3 };

// A clothing item's `SubType`, or a gun's plus 4.
enum class EquipType {
  Helmet = 1,
  Clothe = 2,
  Pant = 3,
  Shoes = 4,
  RifleGun = 5,
  SniperGun = 6,
  ShotGun = 7,
  RocketGun = 8,
  PistolGun = 9,
  GatlinGun = 10,
};

constexpr EquipType equipTypeOf(GunType gun) {
  return static_cast<EquipType>(static_cast<int>(gun) + static_cast<int>(EquipType::Shoes));
}

// The skeleton slots that an item of that kind replaces; none for any other number.
std::span<const std::string_view> EquipSlotParts(EquipType kind);

// Where a glow sits on a hero's gun.
struct MuzzleGlow {
  float addX;
  float addY;
  std::string_view bone;
};
const MuzzleGlow& WeaponEffect(GunType gun);

}  // namespace Constant
}  // namespace dusk
