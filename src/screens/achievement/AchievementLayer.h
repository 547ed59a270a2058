#pragma once

#include <optional>

#include "engine/base/Handle.h"
#include "screens/achievement/AchievementLayerDataParser.h"
#include "ui/controls/ListPager.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class RichText;
class Widget;

// The first-to-reach board: for eleven goals of the whole server, the first five players who reached each and
// when. The goals that the player is among the first five of are marked. It asks nothing after opening.
class AchievementLayer : public FeatureScreen {
 public:
  explicit AchievementLayer(const GetFirstToReach::Reply& reply);

 private:
  using ACHIEVEMENT_TYPE = AchievementLayerDataParser::ACHIEVEMENT_TYPE;

  void onOpened() override;
  void onClosing() override;

  void changeGoal(ACHIEVEMENT_TYPE goal);
  void drawGoal();
  void fillCell(Widget& cell, int index, const FirstReacher& entry);

  Widget& rightPanel() const;

  AchievementLayerDataParser m_data;
  ACHIEVEMENT_TYPE m_curType = ACHIEVEMENT_TYPE::XUAIXIANBASHIJI;
  ACHIEVEMENT_TYPE m_lastType = ACHIEVEMENT_TYPE::XUAIXIANBASHIJI;
  std::optional<ListPager> m_goalPager;
  Handle<RichText> m_description;
};

}  // namespace dusk
