#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

#include "engine/render/Paint.h"
#include "engine/render/SpriteFrame.h"

namespace dusk {

// A value that each particle draws evenly from `mean - variance` to `mean + variance`.
template <class T>
struct Varied {
  T mean{};
  T variance{};
};

// Red, green, blue and alpha from 0 to 1.
using ParticleColor = glm::vec4;

// What a particle file says. Times are seconds, angles degrees anticlockwise from the right, spins clockwise.
struct ParticleDef {
  FrameRef image;
  Blend blend = Blend::Normal;
  int maxParticles = 0;
  float duration = 0;  // of the emission; negative for an endless one
  float rate = 0;      // particles a second
  Vec2 spread{0, 0};   // how far from the emitter a particle may start
  Vec2 gravity{0, 0};
  Varied<float> life;
  Varied<float> angle;
  Varied<float> speed;
  Varied<float> startSize;
  Varied<float> endSize;
  Varied<float> startSpin;
  Varied<float> endSpin;
  Varied<ParticleColor> startColor;
  Varied<ParticleColor> endColor;
};

// A missing or damaged file is reported (see reportDamagedAsset) and gives a definition that emits nothing.
std::shared_ptr<const ParticleDef> loadParticleDef(std::string_view file);

}  // namespace dusk
