#pragma once

#include <functional>

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"

namespace dusk {

class Layout;

// The loading screen: two panels that slide shut, a tip that changes, and a bar with a burning bullet. The
// scene that puts it up drives the bar.
class LoadingLayer : public Node, public CurrentInstance<LoadingLayer> {
 public:
  // `onReady` runs once the panels have slid in.
  explicit LoadingLayer(std::function<void()> onReady = {});

  void onProgress(double percent);

 protected:
  void onEnter() override;
  void onExit() override;
  void onCleanup() override;

 private:
  void addLetterbox();
  void lightBullet();
  void slideIn();
  void showNextTip();

  std::function<void()> m_onReady;
  Handle<Layout> m_layout;
  int m_tip = 0;  // the position of the row on show
};

}  // namespace dusk
