/*
 * Simulates and draws the particles of one emitter. Each frame, onFrame first moves and ages the
 * living particles, then drops the dead ones, then lets emit add those that have fallen due, so
 * new ones are drawn at their starting point. A particle keeps the emitter's place at its birth
 * apart from its own offset, and draw joins the two according to the position type.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/base/Context.h"
#include "engine/render/Picture.h"

namespace dusk {
namespace {

// Particles have a random source of their own, so that changing an effect never changes a battle.
struct ParticleSeeds {
  std::mt19937 next;
};

// Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
// 255. Channels must lie from 0 to 1, which pick ensures.
Color toColor(const ParticleColor& color) {
  const glm::vec<4, std::uint8_t> bytes(color * 255.f + 0.5f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleDef def, ParticlePosition position)
    : m_def(std::move(def)),
      m_positionType(position),
      m_random(processContext().get<ParticleSeeds>().next()) {
  enableFrameUpdates();
}

ParticleSystem::ParticleSystem(std::string_view file, ParticlePosition position)
    : ParticleSystem(*loadParticleDef(file), position) {}

void ParticleSystem::restart() {
  m_particles.clear();
  // Otherwise the first particles would be strewn along the way from where the emitter last
  // emitted.
  m_lastPlace.reset();
  m_elapsed = m_owed = 0;
  m_emitting = true;
}

void ParticleSystem::onFrame(Seconds seconds) {
  const auto time = static_cast<float>(seconds);
  const Vec2 pull = m_def.gravity * time;
  for (Particle& particle : m_particles) {
    particle.age += time;
    particle.velocity += pull;
    particle.offset += particle.velocity * time;
  }
  // Together with the check for a positive life in emit, this keeps age / life in draw at 0 or
  // more and below 1.
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (m_emitting) emit(time);
  if (m_removeOnFinish && !m_emitting && m_particles.empty()) removeFromParent();
}

void ParticleSystem::emit(float time) {
  const bool endless = m_def.duration < 0;
  // The last frame of a limited emission counts just the time that was left. With a duration of 1,
  // 0.98 elapsed and a frame of 0.05, a rate of 100 adds 2 particles, not 5.
  m_owed += m_def.rate * (endless ? time : std::min(time, m_def.duration - m_elapsed));
  m_elapsed += time;
  m_emitting = endless || m_elapsed < m_def.duration;

  // The small addition catches sums that rounding has left just short of a whole number: 2.9995
  // yields 3 and leaves -0.0005 owed.
  const float due = std::floor(m_owed + 0.001f);
  m_owed -= due;
  // Particles beyond the maximum are dropped, not postponed, as they have already left m_owed. If
  // def() has lowered the maximum below the present number, the count is negative and the loop
  // does not run.
  const int count = static_cast<int>(std::min(due, static_cast<float>(m_def.maxParticles - particleCount())));
  // Spread along the way that the emitter has come, so that a fast one leaves an even trail.
  const Vec2 place = emitterPlace();
  const Vec2 from = std::exchange(m_lastPlace, place).value_or(place);
  for (int i = 1; i <= count; ++i) {
    // Four particles land at 1/4, 1/2, 3/4 and the end of the way. The start is left out, since
    // the previous frame's stretch ended there.
    const Particle particle =
        makeParticle(glm::mix(from, place, static_cast<float>(i) / static_cast<float>(count)));
    if (particle.life > 0) m_particles.push_back(particle);
  }
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) {
  const float angle = glm::radians(pick(m_def.angle));
  // The spread serves as a variance around 0, so a spread of 30 gives offsets from -30 to 30. The
  // initialisers run in order, and reordering them changes which random number each value gets.
  return {.birthplace = birthplace,
          .offset = {pick(Varied<float>{0, m_def.spread.x}), pick(Varied<float>{0, m_def.spread.y})},
          .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(m_def.speed),
          .age = 0,
          .life = pick(m_def.life),
          .size = {pick(m_def.startSize), pick(m_def.endSize)},
          .spin = {pick(m_def.startSpin), pick(m_def.endSpin)},
          .startColor = pick(m_def.startColor),
          .endColor = pick(m_def.endColor)};
}

// The space must match the conversion in draw: the emitter's own for Grouped, the world for Free
// and the parent's for Relative.
Vec2 ParticleSystem::emitterPlace() const {
  if (m_positionType == ParticlePosition::Grouped) return {0, 0};
  return m_positionType == ParticlePosition::Free ? worldPosition() : position();
}

float ParticleSystem::pick(Varied<float> value) {
  return value.mean + value.variance * std::uniform_real_distribution(-1.f, 1.f)(m_random);
}

ParticleColor ParticleSystem::pick(const Varied<ParticleColor>& value) {
  ParticleColor color;
  for (int i = 0; i < ParticleColor::length(); ++i) {
    // A mean of 0.9 with a variance of 0.3 can reach 1.2, which would not fit into a byte in
    // toColor.
    color[i] = std::clamp(pick(Varied<float>{value.mean[i], value.variance[i]}), 0.f, 1.f);
  }
  return color;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  const Picture picture{.frame = m_def.image, .blend = m_def.blend};
  // Only the birthplace is converted. The offset is added in the emitter's own axes, so turning or
  // scaling the emitter also affects the flight of particles already emitted.
  Transform birthplaceToLocal;
  if (m_positionType == ParticlePosition::Free) birthplaceToLocal = state.transform.inverse();
  if (m_positionType == ParticlePosition::Relative) birthplaceToLocal = toParent().inverse();

  for (const Particle& particle : m_particles) {
    const float t = particle.age / particle.life;
    const float size = std::lerp(particle.size.x, particle.size.y, t);
    const Transform place = Transform::of(birthplaceToLocal.apply(particle.birthplace) + particle.offset,
                                          std::lerp(particle.spin.x, particle.spin.y, t), {1, 1});
    const Color color = toColor(glm::mix(particle.startColor, particle.endColor, t));
    picture.draw(renderer, {state.transform * place, state.color * color}, {-size / 2, -size / 2, size, size},
                 shader().get());
  }
}

}  // namespace dusk
