#pragma once

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"

namespace dusk {

// Builds the battle that GameTools describes in the scene that it is added to: the frame step, the scaled
// root with the world view, and the HUD. They and the battle's dialogs are its siblings.
class BattleScene : public Node, public CurrentInstance<BattleScene> {
 public:
  // The z orders of the scene's other children.
  static constexpr int kResultZ = 1001;
  static constexpr int kDialogZ = 9999;

  // In the current scene.
  static BattleScene& create();

  Node& scene() const { return *parent(); }

  // Whether it can take another visible size: the fight is on, with nothing over it.
  bool canRefit() const;
  // `before` is the size that it was laid out for.
  void refit(Size before);

 private:
  void start();
};

}  // namespace dusk
