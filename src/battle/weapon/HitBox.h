#pragma once

#include "battle/weapon/AttackNode.h"
#include "core/audio/MusicConfig.h"

namespace dusk {

struct HitBoxSpec {
  float w = 0, h = 0;
  float forward = 0, up = 0;  // from the unit's centre at the moment it opens
  float angle = 0;
  Seconds delay = 0;
  Seconds life = 0;
  bool oneHit = false;    // else it hurts at every contact that begins
  bool attached = false;  // a part of the unit's own body, which it follows
  std::optional<SoundId> sound;
};

// A monster's blow: a box that opens after a wind-up and is gone a moment later, or with its owner's death.
class HitBox : public ScriptedAttack {
 public:
  // Its damage is the unit's at this moment.
  static HitBox& open(MonsterBase& unit, const HitBoxSpec& spec);

  void blast(MonsterBase* victim) override;

 protected:
  void onCleanup() override;

 private:
  void build(MonsterBase& unit, const HitBoxSpec& spec);

  Fixture m_blade;
  bool m_oneHit = false;
};

}  // namespace dusk
