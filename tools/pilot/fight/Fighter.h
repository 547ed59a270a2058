#pragma once

#include <array>

#include "pilot/fight/Evader.h"
#include "pilot/fight/Handling.h"
#include "pilot/fight/Hands.h"
#include "pilot/fight/Walker.h"

namespace dusk {
class MonsterBase;
}

namespace dusk::pilot {

// Plays the running battle as a sensible player would. It reads the battle, as a player reads the screen and
// the minimap, and changes it only by touches. It spends potions and boxes when it must, and never gold. How
// quick and steady it is comes from its handling; `seed` varies a novice's hand between battles.
class Fighter {
 public:
  explicit Fighter(Handling handling = Handling::practised(), unsigned seed = 1);

  // Call it once before every frame.
  void act();
  void letGo() { m_hands.letGo(); }

 private:
  const MonsterBase* shoot(const Hero& hero);
  void chooseGun(const Hero& hero);
  void useSkillsAndItems(const Hero& hero, bool engaged);

  void move(const Hero& hero, const MonsterBase* target);
  // 1 or -1 once he presses on to his target or his prey, else 0.
  int pressingOn(const Hero& hero, const MonsterBase* target);
  // Where he goes when no enemy is in reach: to the nearest or, once he presses on, to a spot that it can be
  // hit from.
  std::optional<Vec2> huntingGround(const Hero& hero);
  std::optional<Vec2> vantageOver(const Hero& hero, const MonsterBase& prey);
  bool keepDistance(const Hero& hero);
  bool fetchAmmunition(const Hero& hero, bool engaged);
  // A shot where he aimed last, or ahead, while the battle has enemies.
  std::optional<Vec2> shotAtNothing(const Hero& hero) const;
  bool collectLoot(const Hero& hero, float within);
  std::optional<Vec2> nearest(const Hero& hero, const std::vector<Vec2>& places) const;
  // Whether he taps that control now that he wants to, and taps it.
  bool tapWhenDecided(Notice& decision, bool wanted, std::string_view control);

  Handling m_handling;
  Hands m_hands;
  Walker m_walker;
  Evader m_evader{m_walker};
  Seconds m_untilNextTap = 0;
  Seconds m_dashLeft = 0;
  int m_dashDir = 0;

  // What he has noticed, and since when.
  int m_aimedAt = 0;
  Seconds m_aimingFor = 0;
  Notice m_peril{m_handling.reaction};
  Notice m_threat{m_handling.reaction};
  Notice m_allSpent{m_handling.ammunitionComesToMind.value_or(0)};
  bool m_mindsAmmunition = true;
  std::optional<Vec2> m_lastShot;
  std::array<Notice, 6> m_decisions;  // the skill buttons, the big skill and the potion
  Wander m_wander;

  // Whether perils have held him off his enemies, and where he then goes to hit the nearest.
  Seconds m_heldOff = 0;  // steered out of harm's way, with no enemy in reach
  bool m_pressesOn = false;
  struct Vantage {
    int prey;
    Vec2 preyAt;
    std::optional<Vec2> spot;
  };
  std::optional<Vantage> m_vantage;
};

}  // namespace dusk::pilot
