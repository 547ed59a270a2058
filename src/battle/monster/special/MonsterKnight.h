#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

class Projectile;

// The knight fights in a cycle of five: three thrown swords, an ice sword that freezes a hero, and a sword
// that rises and comes down as a rain of six.
class MonsterKnight : public SpecialMonster {
 public:
  explicit MonsterKnight(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::Attacks) {}

 protected:
  void strike() override;

 private:
  void sword();
  void iceSword();
  void swordRain();
  Projectile& throwSword(std::string_view image, double swordDamage);
  void raiseSword();
  // True once the rising sword has burst, or has no target to rise over.
  bool burstIfHigh(Vec2 place);
  void rainFrom(Vec2 sky);
  void dropSword(Vec2 sky, float degree);

  std::size_t m_attackTimes = 0;
};

}  // namespace dusk
