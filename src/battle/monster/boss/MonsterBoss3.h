#pragma once

#include "battle/monster/Monster.h"

namespace dusk {

// The walking tyrant rains fire on his target. Below 40 % of his hit points every fourth attack is a special
// one: first a skull that hurls lightning until he dies, and from then on a wave of fire.
class MonsterBoss3 : public Monster {
 public:
  using Monster::Monster;

  void attack() override;
  void updateBonesRotation() override {}
  void deadExtra() override;
  void removeSelf_() override;

 private:
  void commonAttack();
  void fireAttack();
  void kulouAttack();
  void dropFireBolt();
  void summonSkull();
  void hurlLightning();

  int m_attackTimes = 0;  // rains since the last wave
  Handle<Node> m_kulou;
};

}  // namespace dusk
