#pragma once

#include "engine/layout/Layout.h"

namespace dusk {

struct RunningTask;

// The upper right corner: the minimap with the battle's clock, the pause button and, in a battle for the task
// board, the task's goal in a drawer.
class UIBattleRightTop final : public Layout {
 public:
  UIBattleRightTop();

  void updateGameTime(std::string_view text);
  void updateTaskInfo(const RunningTask& task);
  void allowPause(bool allowed);

 private:
  void showTaskPanel();
  void toggleTaskPanel();

  Layout& m_taskNode;
  Widget& m_contentBg;
  Handle<Node> m_targetTip;
  bool m_taskPanelOpen = true;
};

}  // namespace dusk
