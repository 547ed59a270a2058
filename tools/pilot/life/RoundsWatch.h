#pragma once

#include <optional>
#include <vector>

#include "engine/base/Clock.h"
#include "rules/protocol/wire/Value.h"

namespace dusk::pilot {

// Follows the rounds of all the hero's guns, clips and reserves, battle by battle: what they held, fired and
// took in, how low they ran, and how long none was left.
class RoundsWatch {
 public:
  // Call it every frame.
  void look();
  // Medians over the battles, the lowest share of the rounds left, and the time with none; null before the
  // first battle has ended.
  wire::Value report() const;

 private:
  struct Battle {
    int carried = 0, fired = 0, gained = 0;
    Seconds emptiedIn = 0;  // by a finger that never leaves the trigger and picks nothing up
    double leastShare = 1;
    Seconds seconds = 0;
    Seconds dry = 0;  // with every gun empty
  };

  std::optional<Battle> m_running;
  int m_lastLook = 0;
  std::vector<Battle> m_battles;
};

}  // namespace dusk::pilot
