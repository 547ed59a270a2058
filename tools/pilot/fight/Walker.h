#pragma once

#include <optional>
#include <vector>

#include "battle/world/FloorObject.h"
#include "engine/base/Clock.h"

namespace dusk {
class Hero;
class Map;
class MonsterBase;
}  // namespace dusk

namespace dusk::pilot {

class Hands;

// Takes the hero from place to place over the floor graph. One of its orders is given every frame.
class Walker {
 public:
  Walker(Hands& hands, const Map& map);

  // Until he stands on the goal's floor, within `near` of it.
  void goTo(const Hero& hero, Vec2 goal, float near);
  // Straight on, over whatever is in the way. 0 stands still.
  void run(const Hero& hero, int direction);
  void runUpToObstacle(const Hero& hero, int direction);

  // How far he can run that way before he meets a wall, a block or a low ceiling.
  float roomAhead(const Hero& hero, int direction) const;
  // Whether a box of that half size lies on the map and in no floor or block.
  bool hasRoomFor(Vec2 centre, Vec2 half) const;
  // Whether a box that rises so far meets the underside of a floor, or passes it closer than `skin`.
  bool meetsCeiling(Vec2 centre, Vec2 half, float rise, float skin) const;
  // Whether he could jump that high where he stands.
  bool hasHeadroom(const Hero& hero, float height) const;
  // A guess at the length of the way, for choosing between goals.
  float distanceTo(const Hero& hero, Vec2 goal) const;
  // The way that he sets off in to go there: 1, -1, or 0 where he stands.
  int headingTo(const Hero& hero, Vec2 goal) const;
  // The floor that the unit stands on, or will land on.
  const FloorObject& floorOf(const MonsterBase& unit) const;

 private:
  // One step of a route: from `takeOffX` on this floor, facing `dir`, to the next floor.
  struct Hop {
    const FloorObject* to = nullptr;
    float takeOffX = 0;
    int dir = 1;
    bool jump = false;
  };
  struct Route {
    float cost = 0;
    std::optional<Hop> first;
  };
  struct Obstacle {
    Rect box;
    bool lowCeiling;
  };

  const FloorObject& floorUnder(Vec2 point, float margin) const;
  Route findRoute(const FloorObject& from, float x, const FloorObject& to, float goalX,
                  std::vector<int> visited = {}) const;
  float clearance(const Hero& hero, int direction, bool lowCeilingsToo) const;
  bool isBesideLift(float x) const;
  void takeHop(const Hero& hero, const Hop& hop);
  void finishLeap(const Hero& hero);
  bool escapeIfStuck(const Hero& hero, bool arrived);

  Hands& m_hands;
  const Map& m_map;
  std::vector<Obstacle> m_obstacles;
  std::vector<Rect> m_liftShafts;
  std::optional<Hop> m_leap;  // while he is in the air for it

  Vec2 m_lastProgress{0, 0};
  Seconds m_stuckFor = 0;
  Seconds m_escapeLeft = 0;
  int m_escapeDir = 1;
};

}  // namespace dusk::pilot
