#pragma once

#include <functional>
#include <string_view>

#include "engine/particle/ParticleSystem.h"
#include "engine/physics/PhysicsNode.h"
#include "engine/render/Sprite.h"

// The battle's effect animations and particles.
namespace dusk::AnimationUtil {

inline constexpr Seconds kEffectFrameTime = 0.01;

// Plays the frames that the format names with 1, 2, 3 ..., as far as they exist, `delay` seconds each.
Action createAnimation(std::string_view frameFormat, Seconds delay);

// Plays <name>_001.png, <name>_002.png ... on the sprite: for ever, or once, after which the sprite is
// removed and `onDone` is called.
void createEffectAni(Sprite& sprite, std::string_view name, Seconds delay = kEffectFrameTime,
                     bool loop = false, std::function<void()> onDone = {});
// The same on a new sprite, which is empty until its first frame in the scene.
Owned<Sprite> createEffectAni(std::string_view name, Seconds delay = kEffectFrameTime, bool loop = false,
                              std::function<void()> onDone = {});

// The same in a node that can be bound to a body; the whole node goes at the end.
Owned<PhysicsNode> createPhysicsEffectAni(std::string_view name, Seconds delay = kEffectFrameTime,
                                          bool loop = false, std::function<void()> onDone = {});

Owned<ParticleSystem> createParticle(std::string_view particleFile, ParticlePosition positionType);

}  // namespace dusk::AnimationUtil
