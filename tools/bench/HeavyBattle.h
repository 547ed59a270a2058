#pragma once

#include <vector>

#include "bench/Run.h"
#include "engine/base/Handle.h"

namespace dusk {
class MonsterBase;
}

namespace dusk::bench {

// A battle that is kept far heavier than any stage: monsters that do not die hunt a hero who does not either,
// and as many shots are fired as keep the numbers up.
class HeavyBattle {
 public:
  struct Load {
    int skeletons = 80;
    int projectiles = 300;
    int particleSystems = 60;
  };

  // Twice, four or eight times the usual.
  static Load times(int factor);

  // Enters the battle from the hub, and plays until the crowd has reached the hero.
  HeavyBattle(Run& run, Load load);

  struct StepCost {
    double milliseconds = 0;     // firing included
    double cpuMilliseconds = 0;  // of this thread, the same
    double inPhysics = 0;        // milliseconds
    double inBroadPhase = 0;     // milliseconds, of those in physics
    double rejectedPairs = 0;
    double rejectedKinPairs = 0;  // of one category
  };
  StepCost step();

 private:
  // What the steps keep up: the shots and particle systems on the map.
  struct Present {
    int projectiles = 0;
    int particleSystems = 0;
  };
  static Present census();
  void fire(const Present& present);
  const std::vector<Handle<MonsterBase>>& shooters();

  Run& m_run;
  Load m_load;
  std::size_t m_shots = 0;
  // The registry's monsters as it had them when it last changed size.
  std::vector<Handle<MonsterBase>> m_shooters;
  int m_registered = -1;
};

}  // namespace dusk::bench
