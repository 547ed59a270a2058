#pragma once

#include "engine/scene/Node.h"

namespace dusk {

// The frame step of a battle: steps the physics world, lets one queued monster in, moves nodes to their
// bodies and does the work that contacts had to put off. Making one replaces the physics world, empties the
// unit and pickup registries and registers the loop with GameTools, so it comes before the world view.
class BattleLoop : public Node {
 public:
  BattleLoop();

  // For good: the battle is decided.
  void stop() { m_stopped = true; }

  // While this is set, the world and all queued work wait.
  bool pauseGame = false;

 private:
  void step();

  bool m_stopped = false;
};

}  // namespace dusk
