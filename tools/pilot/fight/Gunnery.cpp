/*
 * Works out which gun to hold, how far it carries and where to point it, from the state of the
 * battle at each call; nothing is kept between calls. spotToHit picks a world point that is in
 * reach and in view, and aimAt turns a point into an offset from the shoulder, whose direction is
 * the aim. Lengths are in pixels and speeds in pixels a second.
 */
#include "pilot/fight/Gunnery.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/hero/Hero.h"
#include "battle/minigame/FlyingGoods.h"
#include "battle/task/TaskMgr.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/UIGame.h"
#include "engine/physics/PhysicsWorld.h"

namespace dusk::pilot::Gunnery {
namespace {

constexpr float kSight = 760;
constexpr float kBarrel = 110;
// Used without a gun or with a speed that is not positive, so that no flight time divides by zero.
constexpr float kUsualBulletSpeed = 1500;
constexpr float kPelletsThatHit = 3;
constexpr float kMissileBerth = 85;
constexpr float kScatterBerth = 0.25f;  // more for each pixel that a pellet has flown

bool scatters(const GunBase& gun) { return gun.type == GunType::ShotGun; }

float bulletSpeed(const Hero& hero) {
  return hero.curWeapon && hero.curWeapon->speed > 0 ? static_cast<float>(hero.curWeapon->speed)
                                                     : kUsualBulletSpeed;
}

// The point that the gun turns about, were he standing at `position`.
Vec2 shoulderOf(const Hero& hero, Vec2 position) {
  // Taking off the barrel's vertical part at the present angle leaves a height that also holds for
  // other aims and positions.
  const float lift = hero.getGunHeadPos().y - hero.position().y - polar(kBarrel, hero.attackDeg).y;
  return position + Vec2(0, lift);
}
Vec2 shoulderOf(const Hero& hero) { return shoulderOf(hero, hero.position()); }

Vec2 velocityOf(const PhysicsNode& node) { return node.body.velocity() * PTM_RATIO; }

bool wantsHeadShots() {
  const RunningTask* task = TaskMgr::getInstance().getStageTask();
  return task && task->step == TaskCondition::HeadShots;
}

// Whether a shot in that direction comes near the missile at any time of its flight.
bool endangers(const Hero& hero, Vec2 direction, const FlyingGoods& missile) {
  // Needs a gun in hand. Bullet and missile are nearest when their gap has closed along their
  // relative velocity; a missile that draws away is judged by its present gap, as the time stops
  // at zero. At 1500 px/s a still missile 600 px ahead is met after 0.4 s, and pellets then need
  // 85 + 0.25 * 600 = 235 px of berth.
  const Vec2 course = glm::normalize(direction);
  const Vec2 gap = missile.position() - (shoulderOf(hero) + course * kBarrel);
  const Vec2 closing = course * bulletSpeed(hero) - velocityOf(missile);
  const float time = std::max(glm::dot(gap, closing) / glm::dot(closing, closing), 0.f);
  const float scatter = scatters(*hero.curWeapon) ? kScatterBerth * time * bulletSpeed(hero) : 0;
  return glm::length(gap - closing * time) < kMissileBerth + scatter;
}

}  // namespace

int roundsFor(const Hero& hero, const GunBase& gun) {
  return gun.getCurBulletNum() + hero.attr.getBulletCNumByType(gun.type);
}

const GunBase* bestGun(const Hero& hero, bool precise) {
  const auto worth = [&](const GunBase& gun) {
    const bool fits = !precise || (!scatters(gun) && gun.type != GunType::RocketGun && !gun.track);
    // Compared from left to right: ammunition outweighs fitness, and fitness outweighs damage. A
    // shotgun of damage 20 and delay 0.5 counts as 120, not 40.
    return std::tuple(roundsFor(hero, gun) > 0, fits,
                      gun.damage / gun.shootDelay * (scatters(gun) ? kPelletsThatHit : 1));
  };
  const auto& guns = hero.equipManager.weapons();
  return guns.empty() ? nullptr : &*std::ranges::max_element(guns, {}, worth);
}

float reachOf(const Hero& hero) {
  const GunBase* gun = hero.curWeapon;
  if (!gun || gun->time <= 0) return kSight;
  return std::min(kSight, kBarrel + static_cast<float>(gun->speed * gun->time));
}

Vec2 aimAt(const Hero& hero, Vec2 place, Vec2 velocity) {
  const Vec2 offset = place - shoulderOf(hero);
  const auto flightTo = [&](Vec2 point) {
    return std::max(glm::length(point) - kBarrel, 0.f) / bulletSpeed(hero);
  };
  // Flight time and meeting point depend on each other, so the guess is refined once. A target 710
  // px off that retreats at 150 px/s gives 0.4 s at a bullet speed of 1500, then 0.44 s, so the
  // aim lies 776 px out.
  return offset + velocity * flightTo(offset + velocity * flightTo(offset));
}

std::optional<Vec2> spotToHit(const Hero& hero, const MonsterBase& enemy) {
  return spotToHit(hero, hero.position(), enemy);
}

std::optional<Vec2> spotToHit(const Hero& hero, Vec2 position, const MonsterBase& enemy) {
  const UnitConfig& shape = enemy.config;
  const Vec2 chest = enemy.position() + Vec2(0, shape.bodyH / 5);
  const Vec2 head = enemy.position() + Vec2(0, (shape.bodyH + shape.headH) / 2);
  const Vec2 shoulder = shoulderOf(hero, position);
  // With a head shot task both entries are the head, so a chest in plain view is no fallback.
  for (const Vec2& spot : {wantsHeadShots() ? head : chest, head}) {
    if (glm::distance(shoulder, spot) - shape.bodyW / 2 < reachOf(hero) &&
        BodyFactory::world().isLineClearOfStatic(shoulder, spot, ConstBitTypeFloor))
      return spot;
  }
  return std::nullopt;
}

std::optional<Vec2> safeShotAtCoin(const Hero& hero) {
  if (!hero.curWeapon) return std::nullopt;
  std::vector<const FlyingGoods*> coins, missiles;
  for (const Node* node : GameTools::getInstance().getGameView()->children()) {
    const auto* goods = dynamic_cast<const FlyingGoods*>(node);
    if (!goods || goods->isShot()) continue;
    if (goods->kind == FlyingGoods::Kind::Coin) coins.push_back(goods);
    if (goods->kind == FlyingGoods::Kind::Missile) missiles.push_back(goods);
  }
  for (const FlyingGoods* coin : coins) {
    const Vec2 shot = aimAt(hero, coin->position(), velocityOf(*coin));
    const auto inTheWay = [&](const FlyingGoods* missile) { return endangers(hero, shot, *missile); };
    // The length reaches to the meeting point, not to where the coin is now. The first coin that
    // passes is taken, not the nearest.
    if (glm::length(shot) < reachOf(hero) && std::ranges::none_of(missiles, inTheWay)) return shot;
  }
  return std::nullopt;
}

}  // namespace dusk::pilot::Gunnery
