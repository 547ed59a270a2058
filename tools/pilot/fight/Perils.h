#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace dusk {
class Hero;
class Node;
}  // namespace dusk

namespace dusk::pilot {

class Walker;

// What a player has learnt by watching.
inline constexpr float kGravity = 1920;  // px/s², on the hero and all that falls

// Something to be clear of between two times from now: a ball that moves, or a ray that does not.
struct Peril {
  static constexpr float kTrackStep = 1.f / 60;

  Vec2 place;
  Vec2 velocity{0, 0};
  float radius = 0;
  float from = 0;
  float until = 0;
  std::optional<Vec2> ray = {};
  bool awaited = false;  // it comes at its time whatever he does
  // Where it will be at each step from now, for one that does not fly straight.
  std::vector<Vec2> track = {};

  Vec2 at(float time) const;
};

// Sees what costs a large part of the hero's life whatever he wears: bombs, tornadoes, fireballs and the
// snake's beam. Ordinary shots it leaves out.
class PerilWatch {
 public:
  explicit PerilWatch(const Walker& walker) : m_walker(walker) {}

  // Call it once before every frame.
  std::vector<Peril> look(const Hero& hero);

 private:
  struct Beam {
    int snake;
    Peril peril;
  };

  void watchSnakes();
  void watchBombs();
  std::vector<Peril> thrownPerils(const Hero& hero) const;
  // Tornadoes roll along floors, hop up steps, fall off ledges and die down at the level's walls.
  Peril tornado(Vec2 place, Vec2 velocity) const;

  const Walker& m_walker;
  std::vector<Beam> m_beams;
  std::map<int, int> m_beamsSeen;             // by snake
  std::map<const Node*, float> m_restingFor;  // the bombs that lie still, and for how long
};

}  // namespace dusk::pilot
