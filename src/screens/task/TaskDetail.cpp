// The task board's detail panel: the selected task's stage, goal, stars, rewards and buttons, and the
// choice of stars before a task is accepted.

#include <fmt/format.h>

#include "battle/task/TaskHelper.h"
#include "core/GameMgr.h"
#include "engine/action/Actions.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/RichText.h"
#include "guide/GuideConfig.h"
#include "player/DataJsonHelper.h"
#include "screens/task/TaskLayer.h"
#include "ui/cells/PropDescLayer.h"

namespace dusk {
namespace {

using enum TaskKind;

constexpr Seconds kDetailSlide = 0.5;
constexpr float kStarGap = 48;

}  // namespace

void TaskLayer::reloadTaskDetailById(int id) {
  const auto task = TaskDataParser::getTaskInfoById(id);
  if (!task) return;
  Widget& detail = get("right_Panel");
  // Stopping the running slide first keeps two moves from pulling at the panel. It then starts one
  // and a half widths to the right of its home and slides back.
  if (m_ifDetailInfoAnimation) {
    detail.stopAllActions();
    detail.setOpacity(255);
    detail.setPosition({m_detailHome.x + detail.contentSize().width * 1.5f, m_detailHome.y});
    detail.runAction(act::moveTo(kDetailSlide, m_detailHome));
  }
  // Skipping the slide holds for a single call; callers that refresh in place clear the flag right
  // before each reload.
  m_ifDetailInfoAnimation = true;
  detail.setVisible(true);

  m_curStarNum = task->Hard;
  Widget& frame = get("Image_16");
  for (int star = 1; star <= TaskDataParser::kStars; ++star) {
    Widget& image = get(fmt::format("star{}_Image", star));
    image.setVisible(star <= task->Hard);
    // Centres the visible stars in the frame: with 3 stars the offsets are -48, 0 and 48, with 2
    // they are -24 and 24.
    image.setPosition({frame.contentSize().width / 2 + (star - (task->Hard + 1) / 2.0f) * kStarGap,
                       frame.contentSize().height / 2});
  }
  setText("place_Text", DataJsonHelper::getSectionNameById(task->CopyId));

  // The old tip is removed first, otherwise the new one would be drawn over it.
  if (m_curTargetTip) m_curTargetTip->removeFromParent();
  const TaskDataParser::KindLists& lists = model().getTaskByType(kind());
  // Progress stays 0 for a task that has not been accepted. If the id is in both lists, the
  // finished record wins.
  int current = 0;
  if (const auto doing = lists.doing.find(id); doing != lists.doing.end()) current = doing->second.Current;
  if (const auto done = lists.done.find(id); done != lists.done.end()) current = done->second.Current;
  auto tip = TaskHelper::createTargetTipByType(static_cast<TaskCondition>(task->Condition),
                                               task->ConditionNum, current);
  if (tip.node) {
    tip.node->setAnchor({0.5f, 0.5f});
    m_curTargetTip = &get("target_Node").addChild(std::move(tip.node));
  }

  showRewards(*task);
  showButtons(id);
  WidgetPosAndSizeList::record(GuideTarget::TASKLAYER_ACCEPT_BTN, get("accept_Button"));
  WidgetPosAndSizeList::record(GuideTarget::TASKLAYER_GO_BTN, get("go_Button"));
  WidgetPosAndSizeList::record(GuideTarget::TASKLAYER_GETAWARD_BTN, get("getAward_Button"));
  detailGuideHook();
}

void TaskLayer::showRewards(const TaskDefRow& task) {
  setText("coinNum_Text", "0");
  setText("expNum_Text", "0");
  // All cells are hidden first, since the task shown before may have filled more of them.
  for (int cell = 1; cell <= kRewardCells; ++cell)
    get(fmt::format("goodsCell{}_Image", cell)).setVisible(false);
  int used = 0;
  for (const AwardRow& reward : DataJsonHelper::getAwardListById(task.Award)) {
    // Silver and experience go to their own texts and use up no cell: silver, experience and two
    // items fill cells 1 and 2. Items beyond kRewardCells are not shown.
    if (reward.Item == item::kSilver) {
      setText("coinNum_Text", std::to_string(reward.Num));
    } else if (reward.Item == item::kExp) {
      setText("expNum_Text", std::to_string(reward.Num));
    } else if (used < kRewardCells) {
      auto& cell = get<ImageView>(fmt::format("goodsCell{}_Image", ++used));
      TaskHelper::reloadRewardPropCell(cell, reward.Item, reward.Num);
      cell.setTag(raw(reward.Item));
      PropDescLayer::showWhilePressed(cell, reward.Item);
    }
  }
  get("goods_Text").setVisible(used > 0);
}

void TaskLayer::showButtons(int id) {
  const TaskDataParser::KindLists& lists = model().getTaskByType(kind());
  // A task in neither list can still be accepted, and just then may its stars be changed.
  const bool doing = lists.doing.contains(id), done = lists.done.contains(id);
  get("accept_Button").setVisible(!doing && !done);
  get("abandon_Button").setVisible(doing);
  get("go_Button").setVisible(doing);
  get("getAward_Button").setVisible(done);
  setStarButtonsEnabled(!doing && !done);

  const bool catchBoss = kind() == CatchBoss;
  get("reduceStar_Button").setVisible(catchBoss);
  get("Image_16").setVisible(true);
  // The arrows are hidden for kinds whose stars are not chosen freely; CatchBoss has the reduce
  // button instead.
  for (const char* button : {"left_Button", "right_Button"})
    get(button).setVisible(!catchBoss && kind() != MainLine);
}

void TaskLayer::setStarButtonsEnabled(bool enabled) {
  for (const char* name : {"left_Button", "right_Button"}) {
    Widget& button = get(name);
    button.setTouchEnabled(enabled);
    button.setBright(enabled);
  }
}
// Kinds 1, 2 and 5 choose their stars freely; the number moves on even where the family has no row.
void TaskLayer::changeStars(int step) {
  if (!m_curSelectCell) return;
  const int id = selectedId();
  if (model().getTaskByType(kind()).doing.contains(id)) {
    GameMgr::showAlertBar("该任务已接受，不能再选择难度");
    return;
  }
  const int stars = m_curStarNum + step;
  // The choice stops at both ends and does not wrap round: at 3 stars a step of 1 gives 4 and is
  // ignored.
  if (stars < 1 || stars > TaskDataParser::kStars) return;
  m_curStarNum = stars;
  const auto family = TaskDataParser::getTaskInfoById(id);
  // Searches the rows offered at the player's level, not the whole table, and takes the first of
  // the same family.
  for (const int candidate : model().getAllStarLevelTaskListByType(kind()).at(stars - 1)) {
    const auto row = TaskDataParser::getTaskInfoById(candidate);
    if (!row || !family || row->TaskId != family->TaskId) continue;
    refillSelected(candidate, stars);
    return;
  }
}

void TaskLayer::refillSelected(int id, int stars) {
  reloadTaskCellById(*m_curSelectCell, id, stars);
  // The cell may have been locked for the row it showed before, so it is opened and made to take
  // touches again.
  if (kind() == MainLine) {
    m_curSelectCell->get("lock_Image").setVisible(false);
    m_curSelectCell->setTouchEnabled(true);
  }
  m_ifDetailInfoAnimation = false;
  reloadTaskDetailById(id);
  // The reload above sets the number from the row; this puts back the number that was asked for.
  m_curStarNum = stars;
}

// The selected cell's tag is the one record of which row is chosen, so whatever changes the row
// must change the tag. 0 means no selection.
int TaskLayer::selectedId() const { return m_curSelectCell ? m_curSelectCell->tag() : 0; }
}  // namespace dusk
