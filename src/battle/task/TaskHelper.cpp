/*
 * Words a task's goal as coloured text and fills reward cells. createTargetTipByType finds the
 * wording for a condition, and runsOf puts the figures between its two halves. The rich text node
 * and the plain string come from the same runs, so they always say the same.
 */
#include "battle/task/TaskHelper.h"

#include <algorithm>

#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "ui/text/RichTextWidget.h"

namespace dusk::TaskHelper {
namespace {

using enum TaskCondition;

// Which numbers stand in the line. ProgressInBattle shows the goal alone outside a battle and
// progress with goal inside one.
enum class Figures { None, Goal, ProgressAndGoal, ProgressInBattle };

struct Wording {
  TaskCondition condition;
  const char* before;
  Figures figures;
  const char* after;
};

// One row per condition. Kills with goal 30 and progress 12 reads "累计杀死", "12/30" in green, "只僵尸".
constexpr Wording kWordings[] = {
    {Kills, "累计杀死", Figures::ProgressAndGoal, "只僵尸"},
    {HoldBase, "", Figures::Goal, "秒后基地血量大于等于1"},
    {HeadShots, "爆头", Figures::ProgressAndGoal, "只僵尸"},
    {Survive, "生存", Figures::Goal, "秒"},
    {CatchCoins, "2分钟内收集", Figures::ProgressInBattle, "个银币"},
    {KillAll, "杀死关卡内所有怪", Figures::None, ""},
    {Pistols, "累计获得", Figures::ProgressAndGoal, "把手枪"},
    {Rifles, "累计获得", Figures::ProgressAndGoal, "把步枪"},
    {SniperRifles, "累计获得", Figures::ProgressAndGoal, "把狙击枪"},
    {Launchers, "累计获得", Figures::ProgressAndGoal, "把火箭筒"},
    {Shotguns, "累计获得", Figures::ProgressAndGoal, "把散弹枪"},
    {SkillStones, "累计获得", Figures::ProgressAndGoal, "个超能石"},
    {FirstWave, "击杀关卡内第一波怪", Figures::None, ""},
};

constexpr float kIconScale = 0.8f;
constexpr int kIconZ = 11;
constexpr const char* kIconName = "iconImg";

Paragraph runsOf(const Wording& wording, int goal, int progress, bool inBattle) {
  std::string figures = wording.figures == Figures::None ? "" : std::to_string(goal);
  if (wording.figures == Figures::ProgressAndGoal ||
      (wording.figures == Figures::ProgressInBattle && inBattle)) {
    // Progress goes in front of the goal that is already there: "30" becomes "12/30".
    figures = std::to_string(progress) + "/" + figures;
  }
  Paragraph runs{{wording.before}, {figures, TextColor::green}, {wording.after}};
  // Drops the parts that a wording leaves empty, such as the text before HoldBase or the figures
  // of KillAll.
  std::erase_if(runs, [](const TextRun& run) { return run.str.empty(); });
  return runs;
}

}  // namespace

TargetTip createTargetTipByType(TaskCondition condition, int goal, int progress, const TipStyle& style) {
  const auto wording = std::ranges::find(kWordings, condition, &Wording::condition);
  // A condition without a wording gives no runs, yet the caller still gets a node.
  const Paragraph runs =
      wording == std::end(kWordings) ? Paragraph{} : runsOf(*wording, goal, progress, style.inBattle);
  return {RichTextWidget::createEffectList(style.box, runs, kWhite, style.fontSize), joinRuns(runs)};
}

void reloadRewardPropCell(ImageView& cell, ItemId item, int count) {
  cell.setVisible(true);
  cell.setImage(DataJsonHelper::getQualityFramePathByItemId(item));

  Text& number = cell.get<Text>("Num_Text");
  number.setVisible(true);
  number.setOutline(kBlack, 2);
  number.setNumber(count);
  // One above the icon, which would otherwise cover the count.
  number.setZOrder(kIconZ + 1);

  // Cells can be filled again. The earlier icon is found by its name and removed, or icons would
  // pile up.
  if (Node* earlier = cell.childByName(kIconName)) earlier->removeFromParent();
  ImageView& icon = cell.addChild(make<ImageView>(DataJsonHelper::getGoodsIconPathByItemId(item)), kIconZ);
  icon.setName(kIconName);
  icon.setPosition(cell.contentSize().center());
  icon.setScale(kIconScale);
}

}  // namespace dusk::TaskHelper
