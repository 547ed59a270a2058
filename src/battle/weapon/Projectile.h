#pragma once

#include <string_view>

#include "battle/weapon/AttackNode.h"
#include "battle/world/BodyFactory.h"

namespace dusk {

class ParticleSystem;
class Sprite;

// Where monsters' projectiles and their effects lie on the map.
inline constexpr int kProjectileZOrder = 100;

struct Throw {
  std::string_view image;
  BodySpec body;
  double impulse = 0;
  float degree = 0;
  float spin = 0;     // rad/s
  Seconds life = 10;  // so that one that meets nothing still ends; 0 is no limit
};

// Something that a monster has thrown: an image on a body of its own. It lies on the map, and so flies on
// after its thrower's death.
class Projectile : public ScriptedAttack {
 public:
  // Never during a contact.
  Projectile(MonsterBase& thrower, double hitDamage, const Throw& spec);

  // Makes one and puts it on the map.
  static Projectile& launch(MonsterBase& thrower, double hitDamage, const Throw& spec);

  Sprite& sprite() const { return *m_sprite; }
  // Stops and spends it, and removes it.
  void vanish();

  // A stream of fire that follows it, and dies down where it ends.
  ParticleSystem& addTrail(int zOrder);

 private:
  Sprite* m_sprite;
};

// A projectile that flies in a straight line with its nose forward.
Throw straightThrow(std::string_view image, Size size, Vec2 from, float degree, double impulse, Seconds life);

// A blast that lasts for one world step and hurts the first hero within its radius. It is the hit of the
// bomb's owner, for a share of the hit points of the unit that the player controls.
void detonate(const Attacker& owner, double accuracy, Vec2 centre, float radius, double share);
// That share, as a whole number.
double shareOfPlayerHp(double share);

// Plays a frame effect once: on the map, and on a node.
Sprite& showEffect(std::string_view name, Seconds perFrame, Vec2 place, float scale = 1);
Sprite& showEffectOn(Node& parent, std::string_view name, Seconds perFrame, float scale = 1);
// Particles on the map that follow a node. They die down once it is gone.
ParticleSystem& followWithParticles(Node& node, std::string_view file, int zOrder);

}  // namespace dusk
