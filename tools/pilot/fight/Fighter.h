#pragma once

#include "pilot/fight/Evader.h"
#include "pilot/fight/Hands.h"
#include "pilot/fight/Walker.h"

namespace dusk {
class MonsterBase;
}

namespace dusk::pilot {

// Plays the running battle as a sensible player would. It reads the battle, as a player reads the screen and
// the minimap, and changes it only by touches. It spends potions and boxes when it must, and never gold.
class Fighter {
 public:
  Fighter();

  // Call it once before every frame.
  void act();
  void letGo() { m_hands.letGo(); }

 private:
  const MonsterBase* shoot(const Hero& hero);
  void chooseGun(const Hero& hero);
  void useSkillsAndItems(const Hero& hero, bool engaged);

  void move(const Hero& hero, const MonsterBase* target);
  bool keepDistance(const Hero& hero);
  bool fetchAmmunition(const Hero& hero, bool engaged);
  bool collectLoot(const Hero& hero, float within);
  std::optional<Vec2> nearest(const Hero& hero, const std::vector<Vec2>& places) const;

  Hands m_hands;
  Walker m_walker;
  Evader m_evader{m_walker};
  Seconds m_untilNextTap = 0;
  Seconds m_dashLeft = 0;
  int m_dashDir = 0;
};

}  // namespace dusk::pilot
