#pragma once

#include <random>
#include <vector>

#include "engine/particle/ParticleDef.h"
#include "engine/scene/Enrolled.h"
#include "engine/scene/Node.h"

namespace dusk {

// What a particle moves with once it is emitted.
enum class ParticlePosition {
  Free,      // nothing: it stays where it is on the screen
  Relative,  // the emitter's parent, so a moving emitter leaves a trail on the map
  Grouped,   // the emitter
};

// Emits particles from its position, from the moment it is in the scene.
class ParticleSystem : public Node, public Enrolled<ParticleSystem> {
 public:
  explicit ParticleSystem(ParticleDef def, ParticlePosition position = ParticlePosition::Relative);
  explicit ParticleSystem(std::string_view file, ParticlePosition position = ParticlePosition::Relative);

  // This system's own copy. Changes hold for the particles that are emitted afterwards.
  ParticleDef& def() { return m_def; }
  const ParticleDef& def() const { return m_def; }
  // Makes it remove itself once it has stopped emitting and its last particle has died.
  void setRemoveOnFinish(bool remove) { m_removeOnFinish = remove; }

  // Ends the emission; the particles live on.
  void stop() { m_emitting = false; }
  // Drops the particles and emits from the beginning.
  void restart();
  bool isEmitting() const { return m_emitting; }
  int particleCount() const { return static_cast<int>(m_particles.size()); }

 protected:
  void onFrame(Seconds time) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Particle {
    Vec2 birthplace;  // of the emitter, in the space that the position type names
    Vec2 offset;
    Vec2 velocity;
    float age;
    float life;
    Vec2 size;  // at the start and at the end, as is the spin
    Vec2 spin;
    ParticleColor startColor;
    ParticleColor endColor;
  };

  void emit(float time);
  Particle makeParticle(Vec2 birthplace);
  Vec2 emitterPlace() const;
  float pick(Varied<float> value);
  ParticleColor pick(const Varied<ParticleColor>& value);

  ParticleDef m_def;
  ParticlePosition m_positionType;
  std::vector<Particle> m_particles;
  std::minstd_rand m_random;
  std::optional<Vec2> m_lastPlace;
  float m_elapsed = 0;
  float m_owed = 0;  // particles that are due, with the fraction of the next
  bool m_emitting = true;
  bool m_removeOnFinish = false;
};

}  // namespace dusk
