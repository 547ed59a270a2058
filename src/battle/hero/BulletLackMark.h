#pragma once

#include "engine/scene/Node.h"

namespace dusk {

// The sign over a hero who is out of ammunition, with an arrow to the nearest supply point.
class BulletLackMark : public Node {
 public:
  // To be added to `hero`.
  explicit BulletLackMark(const Node& hero);

  // Not once the stage is cleared.
  static bool isWanted();

 private:
  void pointFrom(Vec2 place);

  Node* m_arrow;
};

}  // namespace dusk
