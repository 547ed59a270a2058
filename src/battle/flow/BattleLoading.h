#pragma once

#include "battle/flow/BattleSetup.h"
#include "core/global/CurrentInstance.h"
#include "core/loading/LoadingPace.h"
#include "engine/scene/Node.h"

namespace dusk {

class LoadingLayer;

// The way into every battle: a loading screen in a scene of its own, under which the battle scene is built.
// A battle that cannot be built leads back to the hub.
class BattleLoading : public Node, public CurrentInstance<BattleLoading> {
 public:
  // Switches scenes at once.
  static BattleLoading& create(BattleSetup setup);
  explicit BattleLoading(BattleSetup setup);

 private:
  void begin();
  void prepare();
  void setUp();
  void updateProgress();
  void finish();
  void attempt(const std::function<void()>& step);

  BattleSetup m_setup;
  LoadingLayer* m_screen;
  LoadingPace m_pace;
};

}  // namespace dusk
