#pragma once

#include "core/loading/LoadingPace.h"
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
  LoadingPace m_pace{{.loadingSheets = {0.6, 70}, .sheetsIn = {1, 70}, .complete = {2, 80}, .builtStep = 3}};
};

void startTutorialBattle();

}  // namespace dusk
