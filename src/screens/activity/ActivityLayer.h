#pragma once

#include "rules/protocol/commands/Daily.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ImageView;
class ListView;

// The daily activity: on the left the two activities, on the right either the day's activeness (its tasks,
// with a way to each, and its chests) or the level gifts. The server counts and keeps everything; the screen
// asks again whenever a screen over it reports that activeness was earned.
class ActivityLayer : public FeatureScreen {
 public:
  explicit ActivityLayer(const GetActivity::Reply& reply);

 private:
  void onEnter() override;
  void onExit() override;

  void parse(const GetActivity::Reply& reply, bool whole);
  void buildView();
  void switchActivity(ActivityType type);
  void switchSubTab(int tab);
  void showPanel();
  void refreshBadges();
  void buildTasks();
  void buildChests();
  void buildLevelGifts();
  void fillGiftCell(ImageView& cell, int id, const std::string& desc, const std::vector<GiftItem>& rewards,
                    int state, bool chest);
  void claim(ImageView& cell, int id, bool chest);
  void refresh();

  ActivityType m_curActivityType = ActivityType::ACTIVITY_GIFTBAG;
  ActivityType m_lastActivityType = ActivityType::ACTIVITY_GIFTBAG;
  int m_curActiviness = 1;
  int m_lastActiviness = 1;
  bool m_buildLeft = true, m_buildTasks = true, m_buildChests = true, m_buildLevels = true;
};

}  // namespace dusk
