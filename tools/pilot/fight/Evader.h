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

  // Call it once before every frame. Nothing while he can safely go on as he does.
  std::optional<Step> advise(const Hero& hero);

 private:
  const Walker& m_walker;
  PerilWatch m_watch;
};

}  // namespace dusk::pilot
