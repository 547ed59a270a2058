#include "pilot/fight/Dodging.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "battle/hero/Hero.h"
#include "battle/weapon/Bullets.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/UIGame.h"

namespace dusk::pilot {
namespace {

constexpr float kMeteorRadius = 40;
constexpr float kBlastRadius = 100;
constexpr float kTick = 1.f / 30;
constexpr float kForesight = 2;
constexpr float kSafeGap = 70;  // more than this is no better
constexpr float kHomePull = 0.01f;
constexpr float kUrgency = 25;  // a later danger leaves time to think again

struct Meteor {
  Vec2 place;
  Vec2 velocity;
};

// Run one way for a while, after a wait.
struct Plan {
  int direction;
  float wait;
  float duration;
};

std::vector<Meteor> fallingMeteors() {
  std::vector<Meteor> meteors;
  for (const Node* node : GameTools::getInstance().getGameView()->children()) {
    const auto* meteor = dynamic_cast<const BulletMissile*>(node);
    if (meteor && meteor->attackDead && !meteor->hited && !meteor->isBomb)
      meteors.push_back({meteor->position(), meteor->body.velocity() * PTM_RATIO});
  }
  return meteors;
}

float rate(const Plan& plan, const Hero& hero, const std::vector<Meteor>& meteors, float homeX) {
  const float mapWidth = GameTools::getInstance().map().size().width;
  const Vec2 half{hero.config.bodyW / 2, (hero.config.bodyH + hero.config.headH) / 2};
  const auto centreAt = [&](float time) {
    const float run =
        std::clamp(time - plan.wait, 0.f, plan.duration) * static_cast<float>(hero.attr.curSpeed);
    const float x = hero.position().x + static_cast<float>(plan.direction) * run;
    return Vec2(std::clamp(x, half.x, mapWidth - half.x), hero.getMinY() + half.y);
  };

  float gap = kSafeGap;
  for (const Meteor& meteor : meteors) {
    for (float time = 0; time < kForesight; time += kTick) {
      const Vec2 place = meteor.place + meteor.velocity * time;
      const bool lands = place.y < hero.getMinY() + kMeteorRadius;
      const float distance = glm::length(glm::max(glm::abs(place - centreAt(time)) - half, 0.f));
      gap = std::min(gap, distance - (lands ? kBlastRadius : kMeteorRadius) + kUrgency * time);
      if (lands) break;
    }
  }
  return gap - kHomePull * std::abs(centreAt(kForesight).x - homeX);
}

}  // namespace

std::optional<int> dodgeMeteors(const Hero& hero, float homeX) {
  const std::vector<Meteor> meteors = fallingMeteors();
  if (meteors.empty()) return std::nullopt;
  float best = rate({0, 0, 0}, hero, meteors, homeX);
  int direction = 0;
  for (const float wait : {0.4f, 0.f}) {
    for (const float duration : {0.1f, 0.25f, 0.45f, 0.7f, 1.f, 1.4f, 2.f}) {
      for (const int way : {-1, 1}) {
        const float rating = rate({way, wait, duration}, hero, meteors, homeX);
        if (rating <= best) continue;
        best = rating;
        direction = wait > 0 ? 0 : way;
      }
    }
  }
  return direction;
}

}  // namespace dusk::pilot
