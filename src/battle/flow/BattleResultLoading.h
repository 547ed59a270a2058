#pragma once

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"

namespace dusk {

class LoadingLayer;

// The way out of every battle: a loading screen under which the hub is built, and which leaves once the
// screen that the battle was started from has opened again.
class BattleResultLoading : public Node, public CurrentInstance<BattleResultLoading> {
 public:
  BattleResultLoading();

 private:
  void begin();
  void updateProgress();
  bool isHubReady() const;

  LoadingLayer* m_screen;
  int m_percent = 0;
  bool m_loading = false;  // the loader's state is that of the way back
  bool m_isGo = false;     // the hub exists
  Seconds m_waited = 0;    // for the screen to reopen
};

// Ends the battle: removes its world, empties the registry and switches to the way back to the hub.
void openIndexScene();

}  // namespace dusk
