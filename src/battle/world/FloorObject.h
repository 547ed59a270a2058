#pragma once

#include <map>
#include <vector>

#include "engine/base/Geometry.h"

namespace dusk {

// A take-off strip: the stretch of a floor from which a unit gets to a neighbouring floor.
struct JumpRange {
  float x = 0;
  float x2 = 0;
  int dir = 1;        // the facing that it needs
  bool down = false;  // the unit walks off the edge and does not jump
  bool link = false;  // a hand-placed walkway, where it does not jump either

  bool contains(float point) const { return x < point && point < x2; }
  bool operator==(const JumpRange&) const = default;
};

// A floor of the level. Those with an id above 0 form the graph that walkers navigate; 1 is the ground.
struct FloorObject {
  static constexpr int kGround = 1;

  int id = 0;
  // A rectangle's lower-left corner, or a polyline's origin.
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool squat = false;  // a low ceiling

  // --- Graph floors only
  bool isRect = false;
  Vec2 pointLeft{0, 0};  // the ends of the walking surface
  Vec2 pointRight{0, 0};
  // The strips on this floor that lead to each neighbour, the left one first.
  std::map<int, std::vector<JumpRange>> nearFloors;
  // For each floor that can be reached, the neighbours that lie on a shortest route to it.
  std::map<int, std::vector<int>> maps;
};

// Something that lies or stands on a floor, so that the AI can find a way to it.
class Grounded {
 public:
  virtual const FloorObject* getStandObj() const = 0;
  virtual float getMinY() const = 0;

 protected:
  ~Grounded() = default;
};

}  // namespace dusk
