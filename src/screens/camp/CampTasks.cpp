// The camp's tab of trainings: the list on the left, the selected training's goal, reward and buttons on
// the right, and what the instructor's and the trainee's buttons do.

#include <fmt/core.h>

#include "battle/task/TaskHelper.h"
#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/Widgets.h"
#include "hub/notice/NewPartnerLayer.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "screens/camp/TrainingCampLayer.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/dialog/SimpleNoticLayerWidget.h"

namespace dusk {
namespace {

// Matches the goodsCell1_Image to goodsCell5_Image widgets that the constructor in
// TrainingCampLayer.cpp adds to the trainee's side with a loop of its own up to 5. The two limits
// must change together, or a cell could be shown that hideRightSide() never hides.
constexpr int kRewardCells = 5;
constexpr Vec2 kGoalPlace{20, 400};
constexpr Color kLive{30, 43, 28};
constexpr Color kBlack{0, 0, 0};
constexpr int kDimmed = 128;

// A button of the right side, lettered by its child, either live or spent.
void setLook(Button& button, bool live, std::string_view text) {
  // The button has to be shown here, because hideRightSide() has just hidden both sides by the
  // time a side is drawn.
  button.setVisible(true);
  button.setAvailable(live);
  auto& label = button.get<Text>("name_Text");
  label.setText(text);
  label.setTextColor(live ? kLive : kBlack);
  label.setOpacity(live ? 255 : kDimmed);
}

}  // namespace

// The panel is shown on every visit, the list fetched on the first one only. The flag goes down as
// it is tested, so coming back to the tab while the answer is still on its way sends no second
// request. becomeInstructor() raises the flag again, since the other role has another list.
void TrainingCampLayer::loadTasks() {
  showCurrentPanel();
  if (!std::exchange(m_ifFirstEnterTask, false)) return;
  const int type = m_ifTeacher ? camp::kInstructorList : camp::kTraineeList;
  socketInit::create(GetTrainings{type}, *this, {.view = [this](const GetTrainings::Reply& reply) {
                       m_data.parserTaskArray(reply.List);
                       rebuildTaskList();
                     }});
}

// Rows and trainings are matched by place alone: row n, counted from 1, stands for element n - 1
// of the task array. The array must therefore keep its order for as long as these rows stand.
void TrainingCampLayer::rebuildTaskList() {
  auto& list = get<ListView>("content_ListView");
  list.removeAllItems();
  // The old rows are gone, so both handles and the position start from nothing. With an empty list
  // they stay that way, selectedTask() answers null and the buttons do nothing.
  m_curSelectTaskCell = nullptr;
  m_lastSelectTaskCell = nullptr;
  m_selectedPosition = 0;
  const Panel& model = get<Panel>("taskModelCell_Panel");
  const char* frame =
      m_ifTeacher ? "Text_teacherTask{}_trainingCampLayer.png" : "Text_studentTask{}_trainingCampLayer.png";
  int position = 0;
  for (const CampTask& task : m_data.getTaskArray()) {
    Panel& item = list.pushBack(clone(model));
    item.setVisible(true);
    item.setTouchEnabled(true);
    item.setTag(++position);
    // The name is a picture chosen by role and `TaskId`: training 7 gives
    // Text_teacherTask7_trainingCampLayer.png to an instructor and
    // Text_studentTask7_trainingCampLayer.png to a trainee.
    item.get<ImageView>("taskName_Image").setImage(fmt::format(fmt::runtime(frame), task.TaskId));
    // `position` is captured by value after its increment, so each row keeps its own number. A tap
    // on the row already selected redraws nothing.
    item.onTap([this, position] {
      if (position != m_selectedPosition) selectTask(position);
    });
  }
  if (position == 0) return;
  // The first training is selected without a tap. Both handles name the same row here, which
  // drawSelection() allows for.
  m_selectedPosition = 1;
  m_curSelectTaskCell = list.item<Panel>(0);
  m_lastSelectTaskCell = m_curSelectTaskCell;
  drawSelection();
  showRightSide(m_data.getTaskArray().front().Id);
}

void TrainingCampLayer::selectTask(int position) {
  // The old row must be remembered before the current one is replaced, or drawSelection() would
  // have no row to turn back to the unselected picture.
  m_lastSelectTaskCell = m_curSelectTaskCell;
  m_curSelectTaskCell = get<ListView>("content_ListView").item<Panel>(position - 1);
  m_selectedPosition = position;
  drawSelection();
  if (const CampTask* task = selectedTask()) showRightSide(task->Id);
}

void TrainingCampLayer::drawSelection() {
  // The previous row is painted first. When both handles name one row, as after a rebuild, the
  // second step wins and the row ends up looking selected.
  if (m_lastSelectTaskCell)
    m_lastSelectTaskCell->get<ImageView>("taskCellBg_Image")
        .setImage("Pic_renwuBgUnChoise_trainingCampLayer.png");
  if (m_curSelectTaskCell)
    m_curSelectTaskCell->get<ImageView>("taskCellBg_Image")
        .setImage("Pic_renwuBgChoise_trainingCampLayer.png");
}

// The pointer goes into the parser's array and holds only until parserTaskArray() fills it again.
// Callers that wait for a dialog or an answer therefore copy the ids out first.
const CampTask* TrainingCampLayer::selectedTask() {
  const auto& tasks = m_data.getTaskArray();
  // Position 0 means no selection. With 5 trainings, position 5 gives element 4, while 0 and 6
  // give null, which also covers an array that came back shorter than the rows on screen.
  if (m_selectedPosition < 1 || m_selectedPosition > std::ssize(tasks)) return nullptr;
  return &tasks[static_cast<std::size_t>(m_selectedPosition - 1)];
}

void TrainingCampLayer::hideRightSide() {
  // Both sides are hidden whatever the role, because becomeInstructor() changes the role while the
  // trainee's widgets may still be showing.
  for (const auto& widget : m_taskRightTeacherList)
    if (widget) widget->setVisible(false);
  for (const auto& widget : m_taskRightStudentList)
    if (widget) widget->setVisible(false);
}

void TrainingCampLayer::showRightSide(int id) {
  const CampTask* task = m_data.getTaskInfoById(id);
  const TrainRow* row = task ? tables().Train.find(id) : nullptr;
  // Both the server's record and the table's row are needed. If either is missing, the right side
  // stays exactly as it was, since nothing has been hidden or removed yet.
  if (!task || !row) return;
  // The goal line is a node made anew at each call, so the last one has to leave the panel first
  // or the two would overlap.
  if (m_goalLine) m_goalLine->removeFromParent();
  auto goal =
      TaskHelper::createTargetTipByType(static_cast<TaskCondition>(row->Type), row->Num, task->SkillNum);
  if (goal.node) {
    // Anchored at the middle of its left edge, the line starts at x 20 whatever its length and is
    // centred on y 400.
    goal.node->setAnchor({0, 0.5f});
    goal.node->setPosition(kGoalPlace);
    m_goalLine = &get("right_Panel").addChild(std::move(goal.node));
  }
  if (m_ifTeacher) {
    showInstructorSide(*task);
  } else {
    showTraineeSide(*task, *row);
  }
}

// A training not yet open shows the open button and its tip. An open one shows the double button,
// live until the training is doubled and spent afterwards. A flag that the record lacks counts as
// false.
void TrainingCampLayer::showInstructorSide(const CampTask& task) {
  hideRightSide();
  Widget& panel = get("right_Panel");
  for (const char* name :
       {"expName_Image", "coinName_Image", "propBg_Image", "studentContentBg_Image", "studentAwardBg_Image",
        "expNum_AtlasLabel", "coinNum_AtlasLabel", "propNum_AtlasLabel"})
    panel.get(name).setVisible(true);
  const bool doubled = task.IfDouble.value_or(false);
  // These labels show the factor, not an amount: 1 normally, 2 once doubled.
  for (const char* name : {"expNum_AtlasLabel", "coinNum_AtlasLabel", "propNum_AtlasLabel"})
    panel.get<AtlasText>(name).setText(doubled ? "2" : "1");
  if (task.IfOpen.value_or(false)) {
    setLook(panel.get<Button>("doubleAward_Button"), !doubled, doubled ? "已加倍" : "加倍奖励");
  } else {
    panel.get("openTask_Button").setVisible(true);
    panel.get("teacherTip_Text").setVisible(true);
  }
}

// Which widgets belong to which side is settled by the two lists filled in the constructor, not by
// their names: the backgrounds named after the teacher are part of the trainee's side.
void TrainingCampLayer::showTraineeSide(const CampTask& task, const TrainRow& row) {
  hideRightSide();
  Widget& panel = get("right_Panel");
  for (const char* name : {"studentReward_Panel", "goods_Text", "expNum_Text", "coinNum_Text", "propNum_Text",
                           "teacherAwardBg_Image", "teacherContentBg_Image"})
    panel.get(name).setVisible(true);
  int used = 0;
  // Silver and experience have texts of their own and take up no cell. For silver, goods A,
  // experience, goods B, the first cell gets A and the second B. Goods past the fifth are not
  // drawn.
  for (const AwardRow& reward : DataJsonHelper::getAwardListById(row.AwardId)) {
    if (reward.Item == item::kSilver) {
      panel.get<Text>("coinNum_Text").setNumber(reward.Num);
    } else if (reward.Item == item::kExp) {
      panel.get<Text>("expNum_Text").setNumber(reward.Num);
    } else if (used < kRewardCells) {
      auto& cell = panel.get<ImageView>(fmt::format("goodsCell{}_Image", ++used));
      TaskHelper::reloadRewardPropCell(cell, reward.Item, reward.Num);
      cell.setVisible(true);
      cell.setTouchEnabled(true);
      cell.setTag(raw(reward.Item));
      PropDescLayer::showWhilePressed(cell, reward.Item);
    }
  }
  // The tests run in the order a training goes through: not open, open, accepted, complete. Each
  // branch relies on the earlier ones having failed, so they can't be reordered freely.
  if (!task.IfOpen.value_or(false)) {
    const bool warned = task.IfWarn.value_or(false);
    setLook(panel.get<Button>("remind_Button"), !warned, warned ? "已提醒" : "提醒");
    panel.get("studentTip_Text").setVisible(true);
  } else if (!task.IfAccept) {
    panel.get("accept_Button").setVisible(true);
  } else if (!task.IfComplete) {
    panel.get("go_Button").setVisible(true);
    panel.get("abandon_Button").setVisible(true);
  } else {
    setLook(panel.get<Button>("getAward_Button"), !task.IfGetAward, task.IfGetAward ? "已领取" : "领取奖励");
  }
}

// --- The instructor's buttons

// Asks, checks the purse, and on the server's word marks the selected training.
template <class Command>
void TrainingCampLayer::spendOnTraining(NoticTextTemplate question, const Paragraph& fills, const char* done,
                                        void (TrainingCampDataParser::*mark)(int)) {
  // `Command` carries `TaskId`, while `mark` and the redraw look the record up by `Id`. Both are
  // copied into the callback because the record may be replaced before the player confirms.
  const CampTask* task = selectedTask();
  if (!task) return;
  NoticLayerWidget::createChangeableWithType(
      question, fills,
      {.onConfirm = [this, screen = Handle(this), id = task->Id, taskId = task->TaskId, done, mark] {
        // The dialog may be answered after the screen has gone, so the handle is tested before any
        // member is touched.
        if (!screen) return;
        // The purse is checked on confirming, not on asking, so gold spent or gained while the
        // question stood is counted.
        if (Data::getInstance().getGoldNum() < camp::kTrainingGold) {
          DataHelper::checkIfGoldEnough(camp::kTrainingGold);
          return;
        }
        socketInit::create(Command{taskId}, *this,
                           {.model =
                                [](const GoldLeft& reply) {
                                  Data::getInstance().setUserData(Balances{.Gold = reply.Gold});
                                  IndexHelper::updateMoney();
                                },
                            .view =
                                [this, id, done, mark](const GoldLeft&) {
                                  GameMgr::showAlertBar(done);
                                  (m_data.*mark)(id);
                                  // The mark comes before the redraw, since showRightSide()
                                  // chooses the buttons by the flags: after opening, this is what
                                  // swaps the open button for the double one.
                                  showRightSide(id);
                                }});
      }});
}

void TrainingCampLayer::openTask() {
  // The amount in the question and in the success line is plain text, apart from
  // camp::kTrainingGold, which the purse check uses. A change of price has to touch both, here and
  // in doubleTask().
  spendOnTraining<OpenTraining>(NoticTextTemplate::OpenTraining, {{"5黄金", TextColor::yellow}},
                                "开启成功，消耗5黄金", &TrainingCampDataParser::openTaskById);
}

void TrainingCampLayer::doubleTask() {
  spendOnTraining<DoubleTraining>(NoticTextTemplate::DoubleTraining,
                                  {{"5黄金", TextColor::yellow}, {"加倍", TextColor::red}},
                                  "加倍成功，消耗5黄金", &TrainingCampDataParser::doubleTaskById);
}

// --- The trainee's buttons

void TrainingCampLayer::remind() {
  const CampTask* task = selectedTask();
  if (!task) return;
  // Once marked, the training is redrawn with its remind button spent, so it can't be tapped
  // again.
  socketInit::create(RemindInstructor{task->Id}, *this, {.view = [this, id = task->Id](const EmptyReply&) {
                       GameMgr::showAlertBar("已成功提醒教官，请等待教官开启！");
                       m_data.remindTeacherById(id);
                       showRightSide(id);
                     }});
}

// Accepts at once if no training is under way or waiting for its reward; otherwise it asks first.
// An unfinished training takes precedence over a waiting reward in choosing the question, and then
// no reward is shown after the answer.
void TrainingCampLayer::accept() {
  const CampTask* task = selectedTask();
  if (!task) return;
  const int id = task->Id;
  const auto doing = m_data.ifHadAcceptTaskBeford();
  const auto waiting = m_data.ifHadCompleteTaskBeford();
  if (!doing.found && !waiting.found) return acceptNow();
  const char* question = doing.found ? "您当前还有任务未完成，是否放弃并接受新的任务？"
                                     : "您当前还有任务奖励未领取，是否领取并接受新的任务？";
  const bool withReward = !doing.found;
  SimpleNoticLayerWidget::createPureText(
      {question}, {.onConfirm = [this, screen = Handle(this), id, withReward] {
        if (!screen) return;
        socketInit::create(AcceptTraining{id}, *this,
                           {.view = [this, withReward](const TrainingReward& reply) {
                             // More than one training may have changed on this path, so the whole
                             // list is taken from the answer, where acceptNow() only marks one
                             // record. The selection is then looked up again by position.
                             m_data.parserTaskArray(reply.List.value_or(std::vector<CampTaskRecord>{}));
                             if (const CampTask* selected = selectedTask()) showRightSide(selected->Id);
                             if (withReward) showReward(reply, false, 0);
                           }});
      }});
}

void TrainingCampLayer::acceptNow() {
  // Relies on accept(), its only caller, having found a selected training.
  const int id = selectedTask()->Id;
  socketInit::create(AcceptTraining{id}, *this, {.view = [this, id](const TrainingReward&) {
                       m_data.acceptTaskById(id);
                       showRightSide(id);
                     }});
}

void TrainingCampLayer::abandon() {
  const CampTask* task = selectedTask();
  if (!task) return;
  socketInit::create(AbandonTraining{task->Id}, *this,
                     {.view = [this, id = task->Id](const AbandonTraining::Reply& reply) {
                       // The new training takes the old one's place and is drawn by its own id: if
                       // 31 gave way to 45, showRightSide(31) would find no record and leave the
                       // old buttons standing.
                       m_data.abandonTaskById(id, reply.NewTask);
                       showRightSide(reply.NewTask.Id);
                     }});
}

void TrainingCampLayer::claim() {
  const CampTask* task = selectedTask();
  if (!task) return;
  socketInit::create(ClaimTraining{task->Id}, *this,
                     {.view = [this, id = task->Id](const TrainingReward& reply) {
                       // The new records must be in before the right side is redrawn, or the claim
                       // button would still look live behind the reward dialog.
                       m_data.parserTaskArray(reply.List.value_or(std::vector<CampTaskRecord>{}));
                       if (const CampTask* selected = selectedTask()) showRightSide(selected->Id);
                       showReward(reply, true, id);
                     }});
}

// The goods and the purse are merged at once; the heroes, and with them the level, when the reward is
// confirmed.
void TrainingCampLayer::showReward(const TrainingReward& reply, bool showAgain, int claimedId) {
  PlayMgr& player = PlayMgr::getInstance();
  const RewardDelta gains = player.getPackDiffNum(reply, player.leadExpGain(reply.Heros));
  SimpleNoticLayerWidget::createReward(
      gains, {.onConfirm = [screen = Handle(this), heroes = reply.Heros, showAgain, claimedId] {
        // Runs even if the screen has closed, so that the heroes are not lost. It comes before
        // afterReward(), which reads the level the heroes may just have raised.
        if (heroes) PlayMgr::getInstance().updateHeroTable(*heroes);
        NewPartnerLayer::announcePending();
        if (screen) screen->afterReward(claimedId, showAgain);
      }});
}

void TrainingCampLayer::afterReward(int claimedId, bool showAgain) {
  // Reaching the instructor's level ends the trainee's view, so the claimed training is not
  // redrawn then. When a reward came with accepting, nothing is redrawn here either, as the answer
  // has already done it.
  if (!m_ifTeacher && PlayMgr::getInstance().getPlayerLv() >= camp::kInstructorLevel)
    return becomeInstructor();
  if (showAgain && !m_ifTeacher) showRightSide(claimedId);
}

void TrainingCampLayer::becomeInstructor() {
  // The role must change before loadTasks(), which picks the list to fetch and the row pictures by
  // it.
  m_ifTeacher = true;
  hideRightSide();
  if (m_goalLine) m_goalLine->removeFromParent();
  m_ifFirstEnterTask = true;
  m_ifFirstEnterFindTeacher = true;
  get("requestList_Image").setVisible(true);
  // On any other tab the fetch waits for the next visit to the trainings, which the raised flag
  // brings about.
  if (m_curHandleType == HANDLE_TYPE::TASK) loadTasks();
}

}  // namespace dusk
