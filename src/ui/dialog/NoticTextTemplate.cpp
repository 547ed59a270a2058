/*
 * Turns a template and the caller's fills into a list of text runs. Fixed pieces become runs
 * without a colour, which leaves it to the code that draws them, while fills keep the colour they
 * came with.
 */
#include <map>

#include "ui/dialog/NoticTypes.h"

namespace dusk {
namespace {

using enum NoticTextTemplate;

constexpr std::string_view _;  // a blank
// Our font's spaces are too narrow to push what follows onto the next line by themselves.
constexpr std::string_view kNextLine = "\n           ";

// An empty piece marks a blank. Blanks take the fills from left to right, so moving one within a
// sentence changes which fill it gets.
const std::map<NoticTextTemplate, std::vector<std::string_view>> kTemplates{
    {FreeText, {_}},
    {Revive, {"您是否花费", _, "复活", _, "生命。"}},
    {LowerStars, {"您是否花费", _, "降低星级。"}},
    {BuyCell, {"您是否花费", _, "开启下个格子。"}},
    {UnlockNeeds, {"       解锁所需：               ", kNextLine, _, _}},
    {BuyTimes, {"您是否花费", _, "增加", _}},
    {QuitBattle, {"是否退出战斗？"}},
    {BuyChallenges, {"您是否要花费", _, "购买", _, "？"}},
    {Rematch, {"您是否要花费", _, "重新匹配对手？"}},
    {DonateGold, {"是否捐赠", _, "黄金用于军队建设，您将获得", _, "贡献？"}},
    {DonateSilver, {"是否捐赠", _, "银币用于军队建设，您将获得", _, "贡献？"}},
    {RenameForGold, {"是否花费", _, "修改名称？"}},
    {OpenCellWith, {"是否使用", _, "开启下个格子。"}},
    {RenameWith, {"是否使用", _, "修改名称？"}},
    {LeaveInstructor, {"是否确定与", _, "教官", _, "关系？", "（断绝关系后，", _, "内不能拜师哦！）"}},
    {OpenTraining, {"是否花费", _, "开启该训练？"}},
    {DoubleTraining, {"是否花费", _, _, "该训练奖励？"}},
    {BreakOffFriend, {"是否确定与", _, _, "关系？"}},
};

}  // namespace

Paragraph fillTemplate(NoticTextTemplate type, const Paragraph& fills) {
  const auto found = kTemplates.find(type);
  if (found == kTemplates.end()) return {};
  Paragraph runs;
  auto fill = fills.begin();
  // BuyChallenges with two fills gives five runs; with one, the second blank adds no run and four
  // remain. Fills beyond the last blank are dropped.
  for (const std::string_view piece : found->second) {
    if (!piece.empty())
      runs.push_back({std::string(piece)});
    else if (fill != fills.end())
      runs.push_back(*fill++);
  }
  return runs;
}

}  // namespace dusk
