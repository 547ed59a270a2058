#pragma once

#include <optional>

#include "engine/base/Clock.h"

namespace dusk::pilot {

// How quick and how steady the hand is that plays: a practised one, or a person's first hour.
struct Handling {
  Seconds reaction = 0;      // before he answers something new: an enemy in sight, a peril, an enemy close by
  float aimWander = 0;       // degrees that his aim strays to either side
  bool leadsTargets = true;  // aims where a walker will be, not where it is
  Seconds hesitation = 0;    // a skill that he wants waits so long before he taps it
  Seconds tapPause = 0.25;   // between two taps of the controls
  double healBelow = 55;     // percent of life at which he heals with a skill
  double potionBelow = 30;   // and drinks a potion
  bool runsForLoot = false;  // even in a fight, to what lies on the floor
  bool firesAtNothing = false;  // keeps his thumb on the trigger while the fight goes on, target or none
  bool picksGuns = true;        // else he keeps the gun in hand until it is spent
  // With every gun spent this long, he thinks of the ammunition; a practised hand fetches it when low.
  std::optional<Seconds> ammunitionComesToMind;

  static Handling practised() { return {}; }
  // A person's reaction time, an aim that wanders about the target, skills used late and medicine only when
  // life is low; and the eagerness of someone who sees a new gun glow on the floor. He sprays at whatever
  // may come, forgets his spare guns until the one in hand is spent, and the ammunition until all are.
  static Handling novice() {
    return {.reaction = 0.6,
            .aimWander = 12,
            .leadsTargets = false,
            .hesitation = 2.5,
            .tapPause = 0.5,
            .healBelow = 35,
            .potionBelow = 20,
            .runsForLoot = true,
            .firesAtNothing = true,
            .picksGuns = false,
            .ammunitionComesToMind = 8};
  }
};

// Whether a condition has held long enough to be noticed.
class Notice {
 public:
  explicit Notice(Seconds reaction) : m_reaction(reaction) {}

  // Call it at every look, with what is so now and the time since the last look.
  bool operator()(bool holds, Seconds since) {
    m_held = holds ? m_held + since : 0;
    return holds && m_held >= m_reaction;
  }

 private:
  Seconds m_reaction;
  Seconds m_held = 0;
};

// The slow drift of a hand about where it means to point, in degrees.
class Wander {
 public:
  Wander(float amplitude, unsigned seed);

  float next(Seconds frame);

 private:
  float m_amplitude;
  float m_time = 0;
  float m_phases[2];
};

}  // namespace dusk::pilot
