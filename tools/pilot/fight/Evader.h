#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"

namespace dusk {
class Hero;
class Node;
}  // namespace dusk

namespace dusk::pilot {

class Walker;

// Gets the hero out of the way of what costs a large part of his life whatever he wears: bombs, tornadoes,
// fireballs and the snake's beam. Ordinary shots he takes.
class Evader {
 public:
  struct Step {
    int direction = 0;
    bool jump = false;
  };
  // Something to be clear of between two times from now: a ball that moves, or a ray that does not.
  struct Peril {
    Vec2 place;
    Vec2 velocity{0, 0};
    float radius = 0;
    float from = 0;
    float until = 0;
    std::optional<Vec2> ray = {};
    bool awaited = false;  // it comes at its time whatever he does
    // Where it will be at each tick from now, for one that does not fly straight.
    std::vector<Vec2> track = {};

    Vec2 at(float time) const;
  };

  explicit Evader(const Walker& walker) : m_walker(walker) {}

  // Call it once before every frame. Nothing while he can safely go on as he does.
  std::optional<Step> advise(const Hero& hero);

 private:
  void watchSnakes();
  void watchBombs();
  // Tornadoes roll along floors, hop up steps, fall off ledges and die down at the level's walls.
  Peril tornado(Vec2 place, Vec2 velocity) const;
  std::vector<Peril> thrownPerils(const Hero& hero) const;

  struct Beam {
    int snake;
    Peril peril;
  };

  const Walker& m_walker;
  std::vector<Beam> m_beams;
  std::map<int, int> m_beamsSeen;             // by snake
  std::map<const Node*, float> m_restingFor;  // the bombs that lie still, and for how long
};

}  // namespace dusk::pilot
