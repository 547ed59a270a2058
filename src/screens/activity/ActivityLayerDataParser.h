#pragma once

#include <vector>

#include "rules/protocol/commands/Daily.h"

namespace dusk {

// The daily-activity screen's copy of the server's reply: the activities, today's points, the tasks that
// earn them, the chests and the level gifts. Gift states are the server's 0 and 1 until they are parsed,
// when the model tells a reached gift from one not yet reached.
class ActivityLayerDataParser {
 public:
  enum GiftState { TAKEN = 1, REACHED = 2, NOT_REACHED = 3 };
  struct Activity {
    ActivityType Id;
    std::string Name;
  };

  static ActivityLayerDataParser& getInstance();

  void parserActivityArray(const std::vector<ActivityEntry>& list);
  void parserCurActivityNum(int points) { m_points = points; }
  int getCurActivityNum() const { return m_points; }
  void parserActivityEverydayArray(std::vector<ActiveTaskRow> rows);
  const std::vector<ActiveTaskRow>& getActivityEverydayArray() const { return m_tasks; }
  // After the points: a chest is reached at its points.
  void parserActivityRewardArray(std::vector<ActiveChestRow> rows);
  const std::vector<ActiveChestRow>& getActivityRewardArray() const { return m_chests; }
  void getActivityReward(int id);
  void parserLevelGiftBagArray(std::vector<LevelGiftRow> rows);
  const std::vector<LevelGiftRow>& getLevelGiftBagArray() const { return m_levelGifts; }
  void getLevelReward(int id);
  const std::vector<Activity>& activities() const { return m_activities; }

  void destoryInstance();

 private:
  std::vector<Activity> m_activities;
  int m_points = 0;
  std::vector<ActiveTaskRow> m_tasks;
  std::vector<ActiveChestRow> m_chests;
  std::vector<LevelGiftRow> m_levelGifts;
};

}  // namespace dusk
