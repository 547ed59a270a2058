#pragma once

#include "battle/weapon/AttackNode.h"
#include "battle/weapon/BulletRecord.h"
#include "engine/scene/Enrolled.h"

namespace dusk {

class ParticleSystem;
class Sprite;
enum class BattleParticle;

// What all projectiles share: an image that follows a body, a life time, a trail, and the bouncing and
// piercing that a gun's specials give. Add one to a node that has the map's coordinates.
class BulletBase : public AttackNode, public Enrolled<BulletBase> {
 public:
  void collideWithFloor(const FloorObject* floor) override;
  void collideWithMonster(MonsterBase& unit) override;

  // Centred on the node.
  Sprite& sprite() const { return *m_sprite; }

 protected:
  BulletBase(const BulletRecord& record, float imageScale);

  // The record's, else that share of the image's.
  Size bodySize(const BulletRecord& record, float share) const;
  // The body of a bullet or a rocket, under way.
  void launch(const BulletRecord& record, Size size);
  void flyAlongDegree();
  void addTrail(BattleParticle kind);
  void showSpark() const;
  // Stops it where it is and spends it; false if it was spent already.
  bool halt();
  // Vanishes, and turns into a blast area that lasts for one world step.
  void explode();

  void onFrame(Seconds time) override;
  void onCleanup() override;

  std::optional<double> m_speed;

 private:
  void createBomb();
  void stopTrail();
  void turnToCourse();

  Sprite* m_sprite;
  Handle<ParticleSystem> m_trail;
  bool m_isHero;
  bool m_penetrativeMonster;
  int m_bounceTimes;
  int m_hitBounceTimes;
  int m_penetrateTimes;
  int m_lastHitMonsterId = 0;
  std::uint64_t m_bombStep = 0;  // the world's step count when it became a blast area
};

}  // namespace dusk
