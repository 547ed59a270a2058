/*
 * Splits the server's reply into one slot per goal, holding the list of players and whether the
 * own player is in it. Lookups by goal and the description texts use the same slot number, so the
 * enum, the descriptions and the list order in parserAchievement must stay in step.
 */
#include "screens/achievement/AchievementLayerDataParser.h"

#include <algorithm>

#include "engine/base/Color.h"

namespace dusk {
namespace {

using ACHIEVEMENT_TYPE = AchievementLayerDataParser::ACHIEVEMENT_TYPE;

constexpr Color kBlue{0, 0, 255};
constexpr Color kPurple{255, 0, 255};
constexpr Color kOrange{255, 180, 0};
constexpr Color kRed{255, 0, 0};

Paragraph runs(const char* before, const char* middle, Color color, const char* after) {
  return {{before, kWhite}, {middle, color}, {after, kWhite}};
}

// Goals count from 1 and slots from 0, so goal 11 is slot 10. A goal outside the enum ends up past
// the last slot, where the callers' at() throws.
std::size_t slotOf(ACHIEVEMENT_TYPE goal) { return static_cast<std::size_t>(goal) - 1; }

}  // namespace

const Paragraph& AchievementLayerDataParser::DESC(ACHIEVEMENT_TYPE goal) {
  static const std::array<Paragraph, kGoalCount> descriptions{
      runs("主角等级率先达到", "80级", TextColor::yellow, "的前五名"),
      runs("主角率先穿戴齐", "蓝色", kBlue, "装备的前五名"),
      runs("主角率先穿戴齐", "紫色", kPurple, "装备的前五名"),
      runs("主角率先穿戴齐", "橙色", kOrange, "装备的前五名"),
      runs("主角率先穿戴齐", "红色", kRed, "装备的前五名"),
      runs("率先通关", "10个", TextColor::yellow, "炼狱模式超难关卡的前五名"),
      runs("率先通关", "50个", TextColor::yellow, "炼狱模式超难关卡的前五名"),
      runs("率先通关", "80个", TextColor::yellow, "炼狱模式超难关卡的前五名"),
      runs("主角率先学会", "所有技能", TextColor::yellow, "的前五名"),
      runs("率先账号拥有", "100万银币", TextColor::yellow, "的前五名"),
      runs("率先账号拥有", "1万金币", TextColor::yellow, "的前五名"),
  };
  return descriptions.at(slotOf(goal));
}

void AchievementLayerDataParser::parserAchievement(const GetFirstToReach::Reply& reply, int ownUid) {
  // In the order of ACHIEVEMENT_TYPE: Fb10 stands sixth, so it lands in slot 5 and belongs to goal
  // 6. The loop below indexes m_goals unchecked, so this array must not grow beyond kGoalCount.
  const std::array lists{&reply.Level,  &reply.EquipA, &reply.EquipB, &reply.EquipC,
                         &reply.EquipD, &reply.Fb10,   &reply.Fb50,   &reply.Fb80,
                         &reply.Skill,  &reply.Coin,   &reply.Gold};
  for (std::size_t slot = 0; slot < lists.size(); ++slot) {
    m_goals[slot].list = *lists[slot];
    m_goals[slot].reached = std::ranges::count(*lists[slot], ownUid, &FirstReacher::Uid) > 0;
  }
}

const std::vector<FirstReacher>& AchievementLayerDataParser::getAchievementByTyep(
    ACHIEVEMENT_TYPE goal) const {
  return m_goals.at(slotOf(goal)).list;
}

bool AchievementLayerDataParser::getIfAchievementByType(ACHIEVEMENT_TYPE goal) const {
  return m_goals.at(slotOf(goal)).reached;
}

}  // namespace dusk
