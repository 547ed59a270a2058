/*
 * Pins the corner layout to the screen's upper right, adds the minimap and drives the drawer with
 * the task's goal. The drawer is two widgets, the tab and the contents, which travel the same
 * distance together; m_taskPanelOpen says which way the next tap sends them. The goal line is
 * built anew at each update and hangs from the top of the contents.
 */
#include "battle/hud/status/UIBattleRightTop.h"

#include "battle/dialogs/StopLayer.h"
#include "battle/hud/controls/ControlledUnit.h"
#include "battle/hud/status/MiniMapView.h"
#include "battle/task/TaskHelper.h"
#include "battle/task/TaskMgr.h"
#include "core/config/Screen.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "player/DataHelper.h"

namespace dusk {
namespace {

constexpr int kDailyTask = 1;
constexpr int kTreasureHunt = 2;
constexpr TaskHelper::TipStyle kGoalStyle{.box = {170, 25}, .fontSize = 18, .inBattle = true};
constexpr Vec2 kGoalOffset{10, -5};  // from the middle of the drawer's top
constexpr float kDrawerTravel = 170;
constexpr Seconds kDrawerTime = 0.5;
constexpr float kClockInset = 8;

bool cameFromTaskBoard() { return Data::getInstance().LastOpenLayer == ReturnScreen::task; }

}  // namespace

UIBattleRightTop::UIBattleRightTop()
    : Layout("BattleLayerUpRightLayer.csb"),
      m_taskNode(get<Layout>("ProjectNode_Task")),
      m_contentBg(get("contentBg_Panel")) {
  setAnchor({1, 1});
  setPosition(Screen::size().extent());
  onClickBtn(get("Button_Pause"), [](Hero&) { StopLayer::open(); });

  const RunningTask* task = TaskMgr::getInstance().getTask();
  // A running task is not enough: the battle must also have been entered from the task board, and
  // the task must be of one of these two types.
  if (cameFromTaskBoard() && task && (task->Type == kDailyTask || task->Type == kTreasureHunt))
    showTaskPanel();

  MiniMapView::create(root());
  const Size background = get("Image_MiniMapBg").contentSize();
  get("lab_time").setPosition(background.width / 2, background.height - kClockInset);
}

void UIBattleRightTop::showTaskPanel() {
  m_taskNode.setVisible(true);
  m_contentBg.setVisible(true);
  m_taskNode.timeline().play(Play::Loop);
  m_taskNode.get("taskBtn_Image").onTap([this] { toggleTaskPanel(); });
}

void UIBattleRightTop::toggleTaskPanel() {
  // The flag starts as true, so the first tap sends the drawer 170 to the right and the second
  // brings it back.
  m_taskPanelOpen = !m_taskPanelOpen;
  const Vec2 travel{m_taskPanelOpen ? -kDrawerTravel : kDrawerTravel, 0};
  m_taskNode.runAction(act::moveBy(kDrawerTime, travel));
  m_contentBg.setVisible(true);
  // The flag is read when the slide ends, not when it begins, so a second tap in between decides
  // whether the contents stay visible.
  m_contentBg.runAction(act::sequence(act::moveBy(kDrawerTime, travel),
                                      act::call([this] { m_contentBg.setVisible(m_taskPanelOpen); })));
}

void UIBattleRightTop::updateGameTime(std::string_view text) { get<Text>("lab_time").setText(text); }

void UIBattleRightTop::updateTaskInfo(const RunningTask& task) {
  if (!cameFromTaskBoard()) return;
  // The old line goes first, or the two would lie on top of each other.
  if (m_targetTip) m_targetTip->removeFromParent();

  auto [line, text] =
      TaskHelper::createTargetTipByType(task.step, task.finish, task.showNum() + task.current, kGoalStyle);
  // The drawer is as tall as the lines that the goal's text is estimated to take.
  const int rows = DataHelper::getRawNum(text, kGoalStyle.box.width, static_cast<int>(kGoalStyle.fontSize));
  // Three rows make 75. The height is set before the size is read, because the line is placed from
  // the panel's top: in a panel 200 wide and 75 tall it hangs from (110, 70).
  m_contentBg.setHeight(static_cast<float>(rows) * kGoalStyle.box.height);
  const Size panel = m_contentBg.contentSize();
  line->setAnchor({0.5f, 1});
  line->setPosition(Vec2(panel.width / 2, panel.height) + kGoalOffset);
  m_targetTip = &m_contentBg.addChild(std::move(line));
}

void UIBattleRightTop::allowPause(bool allowed) { get("Button_Pause").setTouchEnabled(allowed); }

}  // namespace dusk
