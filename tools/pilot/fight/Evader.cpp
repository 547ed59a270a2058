#include "pilot/fight/Evader.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

#include "battle/hero/Hero.h"
#include "battle/monster/special/MonsterBomb.h"
#include "battle/monster/special/MonsterSnake.h"
#include "battle/weapon/Projectile.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "pilot/fight/Walker.h"

namespace dusk::pilot {
namespace {

using Peril = Evader::Peril;

constexpr float kTick = 1.f / 60;
constexpr float kForesight = 2.15f;
constexpr float kNever = 100;
constexpr float kSafeGap = 30;

// What a player has learnt by watching.
constexpr float kGravity = 1920;
constexpr float kJumpSpeed = 1070;
constexpr double kHeavyShare = 0.3;  // of his life
constexpr float kMissileRadius = 60;
constexpr float kMissileForesight = 1.2f;
constexpr Vec2 kBlastOffset{0, 200};
constexpr float kBlastRadius = 400;
constexpr Vec2 kSnakeEyes{0, 60};
constexpr float kBeamFrom = 1.65f;
constexpr float kBeamUntil = 2.1f;
constexpr float kBeamRadius = 80;

// Run one way for a while, and jump at some time.
struct Plan {
  int direction;
  float duration;
  float jumpAt;
};

std::vector<Peril> thrownPerils(const Hero& hero) {
  std::vector<Peril> perils;
  for (const Node* node : GameTools::getInstance().map().map().children()) {
    const auto* thrown = dynamic_cast<const Projectile*>(node);
    if (!thrown || thrown->hited || !thrown->body) continue;
    const Vec2 velocity = thrown->body.velocity() * PTM_RATIO;
    if (thrown->damage >= kHeavyShare * hero.attr.getMaxHp())
      perils.push_back({thrown->position(), velocity, kMissileRadius, 0, kMissileForesight});
    else if (dynamic_cast<const MonsterBomb*>(thrown->owner.unit()) && thrown->damage == 0 &&
             glm::length(velocity) < 1)
      perils.push_back({thrown->position() + kBlastOffset, {0, 0}, kBlastRadius, 1.1f, 1.4f});
  }
  return perils;
}

float gapTo(const Peril& peril, float time, Vec2 centre, Vec2 half) {
  const Vec2 offset = centre - (peril.place + peril.velocity * time);
  if (!peril.ray) {
    const Vec2 outside = glm::abs(offset) - half;
    const float depth = std::min(std::max(outside.x, outside.y), 0.f);
    return glm::length(glm::max(outside, 0.f)) + depth - peril.radius;
  }
  const float along = offset.x / peril.ray->x;
  const float missedBy = std::abs(along * peril.ray->y - offset.y) - peril.radius;
  return along < 0 ? std::max(std::abs(offset.x), missedBy) : missedBy;
}

// The hero's box, moved through the level as a plan would move him.
class Rehearsal {
 public:
  Rehearsal(const Hero& hero, const Walker& walker)
      : m_walker(walker),
        m_half(hero.config.bodyW / 2, (hero.config.bodyH + hero.config.headH) / 2),
        m_centre(hero.position().x, hero.getMinY() + m_half.y),
        m_middle(m_centre.y - hero.position().y),
        m_speed(static_cast<float>(hero.attr.curSpeed)),
        m_rise(hero.jumping ? hero.body.velocity().y * PTM_RATIO : 0),
        m_standing(!hero.jumping) {}

  // The narrowest escape, or the deepest hit.
  float closestCall(const Plan& plan, const std::vector<Peril>& perils) && {
    float gap = kSafeGap;
    for (float time = 0; time < kForesight; time += kTick) {
      if (m_standing && time >= plan.jumpAt && time < plan.jumpAt + kTick) m_rise = kJumpSpeed;
      advance(time < plan.duration ? plan.direction : 0);
      for (const Peril& peril : perils) {
        const Vec2 point = m_centre - Vec2(0, peril.ray ? m_middle : 0);
        if (peril.from <= time && time <= peril.until) gap = std::min(gap, gapTo(peril, time, point, m_half));
      }
    }
    return gap;
  }

 private:
  void advance(int direction) {
    shift({static_cast<float>(direction) * m_speed * kTick, 0});
    m_rise -= kGravity * kTick;
    const bool moved = shift({0, (m_rise + kGravity * kTick / 2) * kTick});
    m_standing = !moved && m_rise < 0;
    if (!moved) m_rise = 0;
  }
  bool shift(Vec2 step) {
    const bool fits = m_walker.hasRoomFor(m_centre + step, m_half - Vec2(0, 0.5f));
    if (fits) m_centre += step;
    return fits;
  }

  const Walker& m_walker;
  Vec2 m_half;
  Vec2 m_centre;
  float m_middle;  // of the box, above his position
  float m_speed;
  float m_rise;
  bool m_standing;
};

}  // namespace

// A snake takes aim as she halts, and keeps that aim.
void Evader::watchSnakes() {
  for (Peril& beam : m_beams) {
    beam.from -= static_cast<float>(kFrameTime);
    beam.until -= static_cast<float>(kFrameTime);
  }
  std::erase_if(m_beams, [](const Peril& beam) { return beam.until < 0; });

  for (const MonsterBase* enemy : MonsterFactory::getInstance().getMonsters()) {
    const auto* snake = dynamic_cast<const MonsterSnake*>(enemy);
    if (!snake || std::exchange(m_beamsSeen[snake->mId], snake->beamsAimed()) == snake->beamsAimed())
      continue;
    m_beams.push_back({snake->position() + kSnakeEyes,
                       {0, 0},
                       kBeamRadius,
                       kBeamFrom,
                       kBeamUntil,
                       polar(1, snake->targetDeg())});
  }
}

std::optional<Evader::Step> Evader::advise(const Hero& hero) {
  watchSnakes();
  std::vector<Peril> perils = thrownPerils(hero);
  perils.insert(perils.end(), m_beams.begin(), m_beams.end());
  if (perils.empty()) return std::nullopt;

  const auto rate = [&](const Plan& plan) { return Rehearsal(hero, m_walker).closestCall(plan, perils); };
  const auto isSafe = [&](int way) { return rate({way, 0.3f, kNever}) >= kSafeGap; };
  // A beam or a bomb is waited out: a leap on other business could not be taken back.
  const bool mustWait =
      std::ranges::any_of(perils, [](const Peril& peril) { return peril.ray || peril.from > 0; });
  if (!mustWait && isSafe(-1) && isSafe(0) && isSafe(1)) return std::nullopt;

  // Of equally good plans the first is taken: the latest jump and the shortest run.
  float best = -kBlastRadius * 2;
  Step step;
  for (const float jumpAt : {kNever, 1.5f, 1.3f, 1.1f, 0.9f, 0.7f, 0.5f, 0.35f, 0.2f, 0.1f, 0.f}) {
    for (const float duration : {0.f, 0.2f, 0.5f, 0.9f, 1.4f, kForesight}) {
      for (const int way : {hero.movingDir, -hero.movingDir}) {
        const float rating = rate({way, duration, jumpAt});
        if (rating <= best) continue;
        best = rating;
        step = {duration > 0 ? way : 0, jumpAt == 0};
        if (best >= kSafeGap) return step;
      }
    }
  }
  return step;
}

}  // namespace dusk::pilot
