#include "pilot/fight/Evader.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <initializer_list>
#include <utility>

#include "battle/hero/Hero.h"
#include "pilot/fight/Walker.h"

namespace dusk::pilot {
namespace {

constexpr float kTick = 1.f / 60;
constexpr float kForesight = 2.15f;
constexpr float kNever = 100;
constexpr float kSafeGap = 30;
constexpr float kEndless = 1e6;     // worse than any call
constexpr float kStandingRoom = 8;  // beside him, before he stands up from under a low ceiling
constexpr float kCornerSkin = 4;    // by which a head that passes the corner of a floor above still meets it

// What a player has learnt by watching.
constexpr float kJumpSpeed = 1070;

// Run one way for a while, and jump at some time.
struct Plan {
  int direction;
  float duration;
  float jumpAt;
};

// How a plan would go: the narrowest escape or the deepest hit, when the first hit would come, and for how
// long he would be in harm's way.
struct Call {
  float gap = kSafeGap;
  float hitAt = kNever;
  float hurtFor = 0;

  bool isSafe() const { return gap >= kSafeGap; }
  // A hit put off may yet be escaped by a later plan, as one jump clears a beam and the next one the beam
  // after. Once he is caught, every new touch hurts again, so he gets out the quickest way.
  bool operator>(const Call& other) const {
    if (hitAt != other.hitAt) return hitAt > other.hitAt;
    if (hurtFor != other.hurtFor) return hurtFor < other.hurtFor;
    return gap > other.gap;
  }
};

float gapTo(const Peril& peril, float time, Vec2 centre, Vec2 half) {
  const Vec2 offset = centre - peril.at(time);
  if (!peril.ray) {
    const Vec2 outside = glm::abs(offset) - half;
    const float depth = std::min(std::max(outside.x, outside.y), 0.f);
    return glm::length(glm::max(outside, 0.f)) + depth - peril.radius;
  }
  const float along = offset.x / peril.ray->x;
  const float missedBy = std::abs(along * peril.ray->y - offset.y) - peril.radius;
  return along < 0 ? std::max(std::abs(offset.x), missedBy) : missedBy;
}

// The hero's box, moved through the level as a plan would move him. Under a low ceiling he creeps, slowly and
// without jumping, until he stands up where there is room again; he is not planned into one.
class Rehearsal {
 public:
  Rehearsal(const Hero& hero, const Walker& walker)
      : m_walker(walker),
        m_upright(hero.config.bodyW / 2, (hero.config.bodyH + hero.config.headH) / 2),
        m_creeping(hero.config.bodyW / 2, hero.config.bodyH / 2),
        m_feet(hero.position().x, hero.getMinY()),
        m_middle(hero.position().y - hero.getMinY()),
        m_speed(static_cast<float>(hero.squating ? hero.attr.maxSpeed : hero.attr.curSpeed)),
        m_rise(hero.jumping ? hero.body.velocity().y * PTM_RATIO : 0),
        m_standing(!hero.jumping),
        m_creeps(hero.squating) {}

  Call closestCall(const Plan& plan, const std::vector<Peril>& perils) && {
    Call call;
    for (float time = 0; time < kForesight; time += kTick) {
      m_creeps = m_creeps && !fits(m_upright + Vec2(kStandingRoom, 0), {0, 0});
      if (m_standing && !m_creeps && time >= plan.jumpAt && time < plan.jumpAt + kTick) m_rise = kJumpSpeed;
      advance(time < plan.duration ? plan.direction : 0, m_creeps);
      const Vec2 half = m_creeps ? m_creeping : m_upright;
      bool hurts = false;
      for (const Peril& peril : perils) {
        const Vec2 point = m_feet + Vec2(0, peril.ray ? m_middle : half.y);
        if (peril.from > time || time > peril.until) continue;
        const float gap = gapTo(peril, time, point, half);
        call.gap = std::min(call.gap, gap);
        hurts = hurts || gap < 0;
      }
      if (hurts) {
        call.hitAt = std::min(call.hitAt, time);
        call.hurtFor += kTick;
      }
    }
    return call;
  }

 private:
  void advance(int direction, bool creeps) {
    const Vec2 half = creeps ? m_creeping : m_upright;
    const float speed = creeps ? static_cast<float>(MonsterAttr::squatSpeed) : m_speed;
    shift({static_cast<float>(direction) * speed * kTick, 0}, half);
    m_rise -= kGravity * kTick;
    const float rise = (m_rise + kGravity * kTick / 2) * kTick;
    // A head that grazes the corner of a floor above loses the jump as surely as one that hits it.
    const bool bumps = rise > 0 && m_walker.meetsCeiling(m_feet + Vec2(0, half.y), half, rise, kCornerSkin);
    const bool moved = !bumps && shift({0, rise}, half);
    m_standing = !moved && m_rise < 0;
    if (!moved) m_rise = 0;
  }
  bool fits(Vec2 half, Vec2 step) const {
    return m_walker.hasRoomFor(m_feet + step + Vec2(0, half.y), half - Vec2(0, 0.5f));
  }
  bool shift(Vec2 step, Vec2 half) {
    const bool room = fits(half, step);
    if (room) m_feet += step;
    return room;
  }

  const Walker& m_walker;
  Vec2 m_upright;   // half his size
  Vec2 m_creeping;  // and crouched
  Vec2 m_feet;
  float m_middle;  // his position, above his feet
  float m_speed;
  float m_rise;
  bool m_standing;
  bool m_creeps;  // under a low ceiling, which he has not left yet
};

}  // namespace

std::optional<Evader::Step> Evader::advise(const Hero& hero, int pressesOn) {
  const std::vector<Peril> perils = m_watch.look(hero);
  if (perils.empty()) return std::nullopt;

  const auto rate = [&](const Plan& plan) { return Rehearsal(hero, m_walker).closestCall(plan, perils); };
  const auto isSafe = [&](int way) { return rate({way, 0.3f, kNever}).isSafe(); };
  // A beam or a bomb is waited out: a leap on other business could not be taken back.
  const bool mustWait = std::ranges::any_of(perils, [](const Peril& peril) { return peril.awaited; });
  if (!mustWait && isSafe(-1) && isSafe(0) && isSafe(1)) return std::nullopt;

  // Of equally good plans the first is taken: the latest jump and the shortest run.
  const auto bestOf = [&](std::initializer_list<int> ways) {
    Call best{-kEndless, -1};
    Step step;
    for (const float jumpAt : {kNever, 1.5f, 1.3f, 1.1f, 0.9f, 0.7f, 0.5f, 0.35f, 0.2f, 0.1f, 0.f}) {
      for (const float duration : {0.f, 0.2f, 0.5f, 0.9f, 1.4f, kForesight}) {
        for (const int way : ways) {
          const Call call = rate({way, duration, jumpAt});
          if (!(call > best)) continue;
          best = call;
          step = {duration > 0 ? way : 0, jumpAt == 0};
          if (best.isSafe()) return std::pair(best, step);
        }
      }
    }
    return std::pair(best, step);
  };
  if (pressesOn != 0) {
    if (const auto [call, step] = bestOf({pressesOn}); call.isSafe()) return step;
  }
  return bestOf({hero.movingDir, -hero.movingDir}).second;
}

}  // namespace dusk::pilot
