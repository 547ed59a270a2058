#pragma once

#include <optional>

#include "battle/world/FloorObject.h"

namespace dusk {

class MonsterBase;
class Node;

// What a unit means to do next on its way.
enum class Intent {
  none,
  upFloor,    // walk to the take-off strip
  downFloor,  // walk off this floor
  takeOff,    // jump
  approach,   // walk at a goal on this floor
  airborne,   // stop over the landing strip
};

// Takes a unit to a goal over the map's floor graph. `plan` runs on the think clock and leaves an intent,
// which `carryOut` follows on the update clock.
class Navigator {
 public:
  // Its delays run on `clock`.
  Navigator(MonsterBase& unit, Node& clock) : m_unit(unit), m_clock(clock) {}

  // A flyer only steers. A goal that is Grounded is reached over the floors.
  void plan(const Node& goal);
  // True when the unit has finished a drop to a lower floor and needs a new plan.
  bool carryOut();

  Intent getIntent() const { return m_curIntent; }
  void setIntent(Intent intent) { m_curIntent = intent; }

 private:
  struct Hop {
    const JumpRange* takeOff = nullptr;
    const JumpRange* landing = nullptr;
  };

  // Remembers the floor that the unit has left, if it climbed from there.
  void noteFloor();
  bool isWalkingOff() const;
  void approach(Vec2 goal);
  void climb(Vec2 goal, const FloorObject* goalFloor);
  void crossOrDrop(Vec2 goal, const FloorObject* goalFloor);
  bool walkToNearFloor(Vec2 goal, const FloorObject* goalFloor);
  Hop searchNextFloor(float goalX, const FloorObject* goalFloor) const;
  const JumpRange* chooseStrip(int nextId, float goalX, const FloorObject& goalFloor) const;

  void decideMoveDir(Vec2 goal);
  void decideMoveDir(const JumpRange& strip);
  void decideMoveDirForJumpDown(float goalX);
  void fly(Vec2 goal);
  void watchForStrip();
  void takeOff();
  void stopOverLanding();
  void jumpIfStuck();
  bool followDrop();
  void jumpObstacle();
  float leadingSide(const JumpRange& strip) const;

  MonsterBase& m_unit;
  Node& m_clock;
  Intent m_curIntent = Intent::none;
  std::optional<JumpRange> m_targetRange;
  std::optional<JumpRange> m_targetJumpRange;
  const FloorObject* m_leavefloorObj = nullptr;
  const FloorObject* m_floor = nullptr;       // where the last plan found the unit
  const FloorObject* m_cameUpFrom = nullptr;  // the lower floor from which it came there
};

}  // namespace dusk
