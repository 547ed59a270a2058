/*
 * Lists what may soon hurt the hero, each peril with a place, a radius and a span of seconds from
 * now. Each look first updates the beams and bombs it remembers, then adds the projectiles now in
 * flight or at rest. Those memories age by one frame time at every look, so look must run exactly
 * once a frame.
 */
#include "pilot/fight/Perils.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "battle/hero/Hero.h"
#include "battle/monster/special/MonsterSnake.h"
#include "battle/weapon/Projectile.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "pilot/fight/Walker.h"

namespace dusk::pilot {
namespace {

// What a player has learnt by watching.
constexpr double kHeavyShare = 0.3;  // of his life
constexpr float kMissileRadius = 60;
constexpr float kMissileForesight = 1.2f;
// The blast is centred above the bomb: with the radius below it reaches 600 px up but only 200 px
// down.
constexpr Vec2 kBlastOffset{0, 200};
constexpr float kBlastRadius = 400;
constexpr int kBomber = 21;      // the path of the bomb thrower
constexpr int kWindCaster = 20;  // the path of the tornado caster
constexpr float kTornadoSpeed = 320;
constexpr float kTornadoStuck = 96;
constexpr Vec2 kTornadoHalf{50, 60};
constexpr float kTornadoHop = 24;
constexpr float kTornadoFade = 0.4f;
constexpr float kFuse = 2;  // from when a bomb comes to rest
constexpr float kFuseSlack = 0.15f;
constexpr Vec2 kSnakeEyes{0, 60};
constexpr float kBeamFrom = 1.65f;
constexpr float kBeamUntil = 2.1f;
constexpr float kBeamRadius = 100;  // her aim is read a moment late, so it is given room

// Whether the bomber threw it; it may have died since.
bool isBomb(const Projectile& thrown) {
  return thrown.owner && thrown.owner.data->PathId == kBomber && thrown.damage == 0;
}

}  // namespace

Vec2 Peril::at(float time) const {
  if (track.empty()) return place + velocity * time;
  // A track holds one place for each step, and times past its end stay at the last place. The time
  // must not be negative.
  return track[std::min(static_cast<std::size_t>(time / kTrackStep), track.size() - 1)];
}

std::vector<Peril> PerilWatch::look(const Hero& hero) {
  watchSnakes();
  // Must come before thrownPerils, which reads the resting times that this updates.
  watchBombs();
  std::vector<Peril> perils = thrownPerils(hero);
  for (const Beam& beam : m_beams) perils.push_back(beam.peril);
  return perils;
}

std::vector<Peril> PerilWatch::thrownPerils(const Hero& hero) const {
  std::vector<Peril> perils;
  for (const Node* node : GameTools::getInstance().map().map().children()) {
    const auto* thrown = dynamic_cast<const Projectile*>(node);
    if (!thrown || thrown->hited || !thrown->body) continue;
    const Vec2 velocity = thrown->body.velocity() * PTM_RATIO;
    // With a maximum life of 1000, only damage of 300 or more counts. Bombs have no damage of
    // their own, so they fall through to the branch for resting ones.
    if (thrown->damage >= kHeavyShare * hero.attr.getMaxHp()) {
      perils.push_back(thrown->owner && thrown->owner.data->PathId == kWindCaster
                           ? tornado(thrown->position(), velocity)
                           : Peril{thrown->position(), velocity, kMissileRadius, 0, kMissileForesight});
    } else if (const auto resting = m_restingFor.find(node); resting != m_restingFor.end()) {
      // A bomb that has rested 0.5 s has 1.5 s left, so its peril lasts from 1.35 to 1.65 s from
      // now. The slack covers an error in timing either way.
      const float left = kFuse - resting->second;
      perils.push_back({thrown->position() + kBlastOffset,
                        {0, 0},
                        kBlastRadius,
                        std::max(left - kFuseSlack, 0.f),
                        std::max(left + kFuseSlack, 0.f),
                        {},
                        true});
    }
  }
  return perils;
}

// Plays the tornado's path forward in small steps, first sideways and then down, so that it can
// slide along a floor that stops its fall.
Peril PerilWatch::tornado(Vec2 place, Vec2 velocity) const {
  const float width = GameTools::getInstance().map().size().width;
  Peril peril{place, {0, 0}, kMissileRadius, 0, kMissileForesight};
  // Only the sign of the measured speed is used; below 96 px/s sideways it is taken to stand
  // still.
  const float speed = std::abs(velocity.x) < kTornadoStuck ? 0 : std::copysign(kTornadoSpeed, velocity.x);
  const auto fits = [&](Vec2 centre) { return m_walker.hasRoomFor(centre, kTornadoHalf); };
  float rise = velocity.y;
  for (float time = 0; time < peril.until; time += Peril::kTrackStep) {
    peril.track.push_back(place);
    if (const Vec2 ahead = place + Vec2(speed * Peril::kTrackStep, 0); speed == 0 || fits(ahead)) {
      place = ahead;
    } else if (ahead.x - kTornadoHalf.x < 0 || ahead.x + kTornadoHalf.x > width) {
      // At the map's edge it has 0.4 s left: reached at 0.5 s, the peril ends at 0.9 s. The
      // minimum keeps later steps from extending this, and the loop's own limit shrinks with it.
      peril.until = std::min(peril.until, time + kTornadoFade);
    } else if (fits(ahead + Vec2(0, kTornadoHop))) {
      // It climbs ledges of up to 24 px; before anything higher it stays put and tries again at
      // the next step.
      place = ahead + Vec2(0, kTornadoHop);
    }
    rise -= kGravity * Peril::kTrackStep;
    if (const Vec2 below = place + Vec2(0, rise * Peril::kTrackStep); fits(below))
      place = below;
    else
      rise = 0;
  }
  return peril;
}

// A bomb goes off a fixed time after it has come to rest.
void PerilWatch::watchBombs() {
  // Built anew at each look, so a bomb that moves again or is gone loses its time, and the old map
  // is only searched by address, never followed to a node.
  std::map<const Node*, float> resting;
  for (const Node* node : GameTools::getInstance().map().map().children()) {
    const auto* thrown = dynamic_cast<const Projectile*>(node);
    if (!thrown || thrown->hited || !thrown->body || !isBomb(*thrown)) continue;
    if (glm::length(thrown->body.velocity()) * PTM_RATIO >= 1) continue;
    const auto known = m_restingFor.find(node);
    resting[node] = known == m_restingFor.end() ? 0 : known->second + static_cast<float>(kFrameTime);
  }
  m_restingFor = std::move(resting);
}

// A snake takes aim as she halts, and keeps that aim; she fires from where she is then, so a fall carries the
// beam down with her, and her death calls it off.
void PerilWatch::watchSnakes() {
  std::map<int, const MonsterSnake*> snakes;
  for (const MonsterBase* enemy : MonsterFactory::getInstance().getMonsters()) {
    if (const auto* snake = dynamic_cast<const MonsterSnake*>(enemy); snake && snake->alive)
      snakes[snake->mId] = snake;
  }
  for (Beam& beam : m_beams) {
    beam.peril.from -= static_cast<float>(kFrameTime);
    beam.peril.until -= static_cast<float>(kFrameTime);
    // Once the beam has begun, its place stays fixed.
    if (const auto snake = snakes.find(beam.snake); snake != snakes.end() && beam.peril.from > 0)
      beam.peril.place = snake->second->position() + kSnakeEyes;
  }
  std::erase_if(m_beams, [&](const Beam& beam) {
    // A death cancels only a beam still to come; one that has begun runs to its end.
    return beam.peril.until < 0 || (beam.peril.from > 0 && !snakes.contains(beam.snake));
  });

  for (const auto& [id, snake] : snakes) {
    // A changed count means a new aim, and a snake not seen before counts from zero. New beams are
    // added after the ageing above, so they start with their full 1.65 s.
    if (std::exchange(m_beamsSeen[id], snake->beamsAimed()) == snake->beamsAimed()) continue;
    m_beams.push_back({id,
                       {snake->position() + kSnakeEyes,
                        {0, 0},
                        kBeamRadius,
                        kBeamFrom,
                        kBeamUntil,
                        polar(1, snake->targetDeg()),
                        true}});
  }
}

}  // namespace dusk::pilot
