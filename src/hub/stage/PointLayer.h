#pragma once

#include "hub/stage/StageMap.h"
#include "hub/stage/VariantPicker.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// Stage select: chapters on the left, their levels in the middle, and mode and difficulty on the right.
// StageMap holds its rules.
class PointLayer : public FeatureScreen {
 public:
  explicit PointLayer(int city);

 protected:
  void onOpened() override;
  void onClosing() override;
  void onClosed() override;

 private:
  void createChapterList();
  void showChapterChoice();
  void showScrollArrows();
  void createMiddleList();
  void fillLevel(Widget& row, int slot, int level);
  void highlightLevel(bool flash);
  void updateRightChange();
  void playNameLight();

  void ChangeInstance(int chapter);
  void ChangeClass(int level);
  void UpdateMode(int direction);
  void UpdateHard(int direction);
  void LeftMoveInstance(float percent);
  void StartBattle();

  int m_city;
  int m_copyId = 0;  // the last that a choice named
  StageMap m_map;
  VariantPicker m_mode;
  VariantPicker m_hard;
  Handle<Node> m_highlight;
};

}  // namespace dusk
