#pragma once

namespace dusk {

class AttackNode;
struct FloorObject;

// What a node whose fixture is of the Board category may hear of: flying goods, the teacher's blackboard.
// The calls come inside the world step.
class Board {
 public:
  // A hero-side shot has struck it, and blasts afterwards.
  virtual void hurtBase(AttackNode& /*bullet*/) {}
  virtual void collideWithFloor(const FloorObject* /*floor*/) {}
  virtual void collideWithHero() {}

 protected:
  ~Board() = default;
};

}  // namespace dusk
