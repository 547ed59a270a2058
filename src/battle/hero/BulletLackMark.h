#pragma once

#include "engine/scene/Node.h"

namespace dusk {

// The sign over a hero who is out of ammunition, with an arrow to the nearest supply point. It stays on the
// screen wherever he stands.
class BulletLackMark : public Node {
 public:
  // To be added to `hero`.
  explicit BulletLackMark(const Node& hero);

  // Not once the stage is cleared.
  static bool isWanted();

 private:
  void pointFrom(Vec2 place);
  void keepOnScreen();

  Node* m_sign;
  Node* m_arrow;
};

}  // namespace dusk
