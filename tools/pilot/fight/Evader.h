#pragma once

#include <optional>

#include "pilot/fight/Perils.h"

namespace dusk {
class Hero;
}

namespace dusk::pilot {

class Walker;

// Gets the hero out of the way of the perils that it sees coming, by rehearsing short runs and jumps through
// the level. Ordinary shots he takes.
class Evader {
 public:
  struct Step {
    int direction = 0;
    bool jump = false;
  };

  explicit Evader(const Walker& walker) : m_walker(walker), m_watch(walker) {}

  // Call it once before every frame. Nothing while he can safely go on as he does. One who `pressesOn` that
  // way (1 or -1) takes the best plan that keeps him on it, a wait or a jump over what comes, when one is
  // safe.
  std::optional<Step> advise(const Hero& hero, int pressesOn = 0);

 private:
  const Walker& m_walker;
  PerilWatch m_watch;
};

}  // namespace dusk::pilot
