#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class LoadingLayer;
struct EnterGameReply;

// The way in after the login. A new character goes to the naming screen, one that left the tutorial battle
// unfinished back into it, and any other to the hub, which is built under a progress bar.
class LoadingScene : public Node {
 public:
  // In a new scene.
  static void create(const EnterGameReply& payload);

 private:
  void showProgress();
  void tick();
  void buildHub();

  Handle<LoadingLayer> m_uiLayer;
  double m_percent = 0;
  bool m_loading = false;  // the loader's state is this login's
  bool m_isGo = false;     // the hub exists
};

void startTutorialBattle();

}  // namespace dusk
