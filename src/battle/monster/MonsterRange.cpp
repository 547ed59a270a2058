/*
 * Runs a gun-carrying walker on a fixed amount per tick instead of the measured time. Each
 * `update` first advances the shot countdown, then settles a missed landing, then shortens the
 * stop time. The muzzle position follows the weapon in hand, the aim and the squat.
 */
#include "battle/monster/MonsterRange.h"

#include "battle/world/BodyFactory.h"

namespace dusk {
namespace {

// What one tick takes off its countdowns, whatever the tick's length.
constexpr double kTickWorth = 0.17;
constexpr float kSquatDrop = 30;

}  // namespace

MonsterRange::MonsterRange(UnitDataRef record) : MonsterKind(std::move(record), 1) { noHead = true; }

// Unlike the base version, this leaves boards out of the mask in every game type.
void MonsterRange::initBits() {
  categoryBits = ConstBitTypeMonster;
  maskBits = ConstBitTypeFloor + ConstBitTypeBullet;
}

void MonsterRange::update() {
  fireThenPause(kTickWorth);
  landIfLevel();
  countDownStopTime(kTickWorth);
}

void MonsterRange::updateBonesRotation() { bendBonesToAim(1); }

Vec2 MonsterRange::getGunHeadPos() const {
  // Without a weapon the rifle's muzzle is used.
  const GunType gun = curWeapon ? curWeapon->type : GunType::RifleGun;
  const float drop = squating ? kSquatDrop : 0;
  // The offset finds the grip in front of the body, and the polar part adds the barrel's length
  // along the aim.
  if (gun == GunType::PistolGun) return inFront(0, 15 - drop) + polar(80, attackDeg);
  if (gun == GunType::GatlinGun) return inFront(20, -30 - drop) + polar(120, attackDeg);
  return inFront(0, -drop) + polar(90, attackDeg);
}

}  // namespace dusk
