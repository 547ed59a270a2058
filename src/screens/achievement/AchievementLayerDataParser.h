#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/protocol/commands/Boards.h"
#include "ui/text/TextRun.h"

namespace dusk {

// The first five players to reach each goal, and the goals that the player is among them for.
class AchievementLayerDataParser {
 public:
  // Numbered as the goal buttons, from 1.
  enum class ACHIEVEMENT_TYPE {
    XUAIXIANBASHIJI = 1,
    SHIWUJIDAN,
    JIKEFANGSHEN,
    XIAOZHANGBAHU,
    BUKEYISHI,
    XIANGYAOCHUMO,
    ZHONGLIUDIZHU,
    GUOZHIDONGLIANG,
    XUEFUWUCHE,
    BAIWANGFUWENG,
    HUANGJINGWANGLIANG,
  };
  static constexpr int kGoalCount = 11;
  static constexpr int kShown = 5;

  // What each goal asks, by goal: white, coloured, white.
  static const Paragraph& DESC(ACHIEVEMENT_TYPE goal);

  void parserAchievement(const GetFirstToReach::Reply& reply, int ownUid);
  // Empty when the reply had no list for the goal.
  const std::vector<FirstReacher>& getAchievementByTyep(ACHIEVEMENT_TYPE goal) const;
  bool getIfAchievementByType(ACHIEVEMENT_TYPE goal) const;

 private:
  struct Goal {
    std::vector<FirstReacher> list;
    bool reached = false;
  };
  std::array<Goal, kGoalCount> m_goals;
};

}  // namespace dusk
