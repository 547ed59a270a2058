#pragma once

#include "battle/monster/MonsterFly.h"

namespace dusk {

// The flying boss: it shoots through floors, and throws a bomb every ten seconds for as long as it lives.
class MonsterBoss1 : public MonsterFly {
 public:
  using MonsterFly::MonsterFly;

  void attack() override;
  Vec2 getGunHeadPos() const override;
  void updateBonesRotation() override;
  void deadExtra() override { m_timeNode->stopAllActions(); }

 protected:
  void extraInit() override;

 private:
  void bigAttack();
  void throwBomb();
  Vec2 getZhadanPos() const;

  Node* m_timeNode = nullptr;
};

}  // namespace dusk
