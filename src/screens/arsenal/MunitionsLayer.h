#pragma once

#include <optional>
#include <vector>

#include "core/global/CurrentInstance.h"
#include "screens/arsenal/BoxShow.h"
#include "screens/arsenal/MunitionsDataParser.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ImageView;
struct PackRow;

// The arsenal: boxes of weapons and of equipment in three grades, each opened for goods that the server
// draws, and trades of many low boxes for better ones. It sends the backpack word as it leaves, since the
// backpack may have hidden itself to open a box here.
class MunitionsLayer : public FeatureScreen, public CurrentInstance<MunitionsLayer> {
 public:
  explicit MunitionsLayer(std::optional<int> tab = {});

 private:
  void onEnter() override;
  void onClosing() override;
  void onExit() override;

  void selectTab(MUNITIONS_TYPE tab);
  // The boxes of the lit kind, and the buttons that open them.
  void reloadCurTypeInfo();
  void reloadTier(MUNITIONS_LEVEL grade);
  void updateOpenBtnState();
  void reloadMoneyCell(ImageView* icon, Widget& count, ItemId item, int needed) const;
  void reloadExchangeBox();
  void reloadBlackMarket();

  void openBox(MUNITIONS_LEVEL grade);
  void onBoxOpened(MUNITIONS_LEVEL grade, const ArsenalRow& box, const std::optional<PackRow>& goods);
  void exchange(int row);
  void setButtonTouchEnable(bool enable);

  void onFrameEvent(const std::string& name);
  void checkGuide();

  Widget& tierPanel(MUNITIONS_LEVEL grade) const;
  MUNITIONS_TYPE boxKind() const { return m_curMunitionsIndex; }

  MunitionsDataParser m_data;
  MUNITIONS_TYPE m_curMunitionsIndex;
  TabGroup m_tabs;
  BoxShow m_show;
  std::vector<Slide> m_tierSlides;  // low, middle, high: each comes and goes at its own time
  bool m_idleStarted = false;
};

}  // namespace dusk
