// What the buttons of the task board do, and how their replies change the board, the player and the task
// that battles track.

#include "battle/task/TaskMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "hub/notice/NewPartnerLayer.h"
#include "hub/scene/IndexHelper.h"
#include "hub/stage/StageEntry.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayMgr.h"
#include "screens/task/TaskLayer.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/dialog/SimpleNoticLayerWidget.h"

namespace dusk {
namespace {

using enum TaskKind;

// Both texts spell out the amount, while the checks use kTaskGoldPrice, so a change of that
// constant does not reach them.
constexpr const char* kPrice = "5黄金";
constexpr const char* kCharged = "消耗5黄金";

// Having exactly the amount is enough.
bool hasGold(int amount) { return Data::getInstance().getGoldNum() >= amount; }

}  // namespace

void TaskLayer::accept() {
  const int id = selectedId();
  if (!id) return;
  // Both lookups search the kinds of the whole board, not just the open tab, so a task on another
  // tab also leads to the question.
  const auto doing = model().checkIfTaskDoing();
  const auto canGet = model().checkIfTaskCanGet();
  if (!canGet.found && !doing.found) return acceptNow();

  // A waiting reward takes precedence over a task in progress when both exist, here and in the
  // reply below.
  const char* question = canGet.found ? "您当前还有任务奖励未领取，是否领取并接受新的任务？"
                                      : "您当前还有任务未完成，是否放弃并接受新的任务？";
  // The dialog may outlast the board, so the handle is tested before anything of the board is
  // used. The two findings are copied, and the reply is handled by the case that the player was
  // asked about.
  NoticLayerWidget::createPureText(
      {question}, {.onConfirm = [this, screen = Handle(this), id, doing, canGet] {
        if (!screen) return;
        socketInit::create(SwitchTask{id}, *this, {.view = [=, this](const TaskReward& reply) {
                             if (canGet.found) {
                               claimAndAccept(reply, canGet.kind, doing.kind);
                             } else {
                               // The kind is set here: accept has already dealt with the case
                               // where neither was found, so without a reward there must be a task
                               // in progress.
                               giveUpAndAccept(doing.id, *doing.kind);
                             }
                           }});
      }});
}

void TaskLayer::acceptNow() {
  socketInit::create(AcceptTask{selectedId()}, *this,
                     {.view = [this](const EmptyReply&) { markAccepted(); }});
}

// Shared by a plain accept and by giving up another task. Buttons, board model and TaskMgr change
// together here, so that the board and the battles agree on the task.
void TaskLayer::markAccepted() {
  const int id = selectedId();
  get("accept_Button").setVisible(false);
  get("abandon_Button").setVisible(true);
  get("go_Button").setVisible(true);
  model().acceptTask(kind(), id);
  TaskMgr::getInstance().addTask(id);
  setStarButtonsEnabled(false);
}

// The heroes of the claim reach the player model when the reward is confirmed, and only then can the board
// tell whether the player has gone up a level.
void TaskLayer::claimAndAccept(const TaskReward& reply, std::optional<TaskKind> claimedKind,
                               std::optional<TaskKind> doingKind) {
  const int id = selectedId();
  TaskMgr::getInstance().addTask(id);
  PlayMgr& player = PlayMgr::getInstance();
  // Worked out while the player model still holds the old heroes, which the confirmation below
  // replaces.
  const RewardDelta gains = player.getPackDiffNum(reply, player.leadExpGain(reply.Heros));
  // The heroes are copied into the callback and stored even if the board has closed by then. The
  // handle guards just the refresh of the board.
  NoticLayerWidget::createReward(gains, {.onConfirm = [screen = Handle(this), heroes = reply.Heros] {
                                   if (heroes) PlayMgr::getInstance().updateHeroTable(*heroes);
                                   if (screen) screen->afterLevelGain();
                                   showPartnerNotices();
                                 }});
  // The reply's list replaces every filed task; a reply without a list therefore empties them all.
  model().setTaskList(reply.List.value_or(std::vector<TaskRecord>{}));
  if (reply.TaskTimes) model().parserTaskTimes(*reply.TaskTimes);
  // The claimed task and the one in progress may lie on different tabs. Both are marked before
  // showTab, and marking the same tab twice does no harm.
  if (claimedKind) tab(*claimedKind).rebuild = true;
  if (doingKind) tab(*doingKind).rebuild = true;
  showTab();
  m_activeness.earned();
  setStarButtonsEnabled(false);
}

void TaskLayer::giveUpAndAccept(int doing, TaskKind doingKind) {
  // The old task leaves the model before its cell is filled again.
  model().abandonTask(doingKind, doing);
  // Each number of stars has a row of its own, so the abandoned task goes back to its family's row
  // at the default stars, which may have another id.
  const auto row = TaskDataParser::gettaskInfoByLevelAndId(doing, defaultStars(doingKind));
  if (row) {
    for (Node* item : tab(doingKind).list->items()) {
      auto* cell = dynamic_cast<Panel*>(item);
      // A cell's tag holds the id of the row it shows, and that is how the abandoned task's cell
      // is found.
      if (cell && cell->tag() == doing)
        reloadTaskCellById(*cell, row->Id, defaultStars(doingKind), doingKind);
    }
  }
  // Comes last, so the new task is filed after the old one has been removed.
  markAccepted();
}

void TaskLayer::abandon() {
  // Taken before sending, so the reply removes the task that was asked about even if the selected
  // cell has changed its row.
  const int id = selectedId();
  socketInit::create(AbandonTask{id}, *this, {.view = [this, id](const EmptyReply&) {
                       get("accept_Button").setVisible(true);
                       get("abandon_Button").setVisible(false);
                       get("go_Button").setVisible(false);
                       // Must come before the refill, which chooses the buttons from the tasks in
                       // progress. If the default row has the same id, a task still filed would
                       // bring the abandon button back.
                       model().abandonTask(kind(), id);
                       const int stars = defaultStars(kind());
                       if (const auto row = TaskDataParser::gettaskInfoByLevelAndId(id, stars))
                         refillSelected(row->Id, stars);
                       // Also covers the case where no default row is found and the refill is
                       // skipped.
                       setStarButtonsEnabled(true);
                     }});
}

void TaskLayer::go() {
  const auto task = TaskDataParser::getTaskInfoById(selectedId());
  // Without a selection the id is 0; when no row is found, nothing happens.
  if (task) enterStage({.CopyId = task->CopyId, .Step = BattleEntry::Task});
}

void TaskLayer::claim() {
  const int id = selectedId();
  // The model step captures just the id and touches nothing of the board; all work on the board is
  // in the view step.
  socketInit::create(ClaimTask{id}, *this,
                     {.model =
                          [id](const TaskReward& reply) {
                            // The reply carries the new balance, which is stored as it is and not
                            // added to the old one.
                            Data::getInstance().setUserData(Balances{.Coin = reply.Coin});
                            PlayMgr::getInstance().addPackTable(reply.Item.value_or(std::vector<PackRow>{}));
                            if (reply.Heros) PlayMgr::getInstance().updateHeroTable(*reply.Heros);
                            RewardDelta shown;
                            // The rewards shown come from the task's award table, not from the
                            // items in the reply.
                            if (const auto task = TaskDataParser::getTaskInfoById(id)) {
                              for (const AwardRow& row : DataJsonHelper::getAwardListById(task->Award))
                                shown.push_back({.ItemId = row.Item, .Num = row.Num});
                            }
                            NoticLayerWidget::createReward(shown,
                                                           {.onConfirm = [] { showPartnerNotices(); }});
                            IndexHelper::updateMoney();
                          },
                      .view =
                          [this](const TaskReward& reply) {
                            // Depends on the heroes stored by the model step, since the player's
                            // level is compared here.
                            afterLevelGain();
                            model().setTaskList(reply.List.value_or(std::vector<TaskRecord>{}));
                            if (reply.TaskTimes) model().parserTaskTimes(*reply.TaskTimes);
                            // The tab is about to be rebuilt, so the selected cell is let go
                            // first; until another is chosen, selectedId gives 0.
                            m_curSelectCell = nullptr;
                            tab(kind()).rebuild = true;
                            showTab();
                            m_activeness.earned();
                          }});
}

void TaskLayer::afterLevelGain() {
  // An unchanged level ends here: from 12 to 12 nothing is rebuilt, from 12 to 13 everything is.
  if (PlayMgr::getInstance().getPlayerLv() <= m_curPlayerLv) return;
  model().parserAllStarLevelTaskList();
  // The offers of the kinds depend on the level, so all tabs are marked and not just the open one.
  for (auto& [each, entry] : m_tabs) entry.rebuild = true;
}

void TaskLayer::showPartnerNotices() { NewPartnerLayer::announcePending(); }

void TaskLayer::buyTimes() {
  // Kept from the moment of the tap, because the player may open another tab before the reply
  // arrives.
  const TaskKind bought = kind();
  const Paragraph fills{{kPrice, TextColor::yellow}, {tab(bought).name + "次数", TextColor::yellow}};
  NoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::BuyTimes, fills, {.onConfirm = [this, screen = Handle(this), bought] {
        if (!screen) return;
        // Gold is checked on confirming, not on opening the dialog, as it may have changed in
        // between.
        if (!hasGold(kTaskGoldPrice)) {
          DataHelper::checkIfGoldEnough(kTaskGoldPrice);
          return;
        }
        socketInit::create(
            BuyTaskTimes{bought}, *this,
            {.model =
                 [](const BuyTaskTimes::Reply& reply) {
                   Data::getInstance().setUserData(Balances{.Coin = reply.Coin, .Gold = reply.Gold});
                   IndexHelper::updateMoney();
                 },
             .view =
                 [this, bought](const BuyTaskTimes::Reply& reply) {
                   model().parserTaskTimes(reply.TaskTimes, bought);
                   // An open tab is rebuilt and shown at once, while a tab left in the meantime is
                   // just marked. FindTreasure is not rebuilt at all; if it is open, its count is
                   // updated below.
                   if (bought != FindTreasure && bought == kind()) {
                     m_curSelectCell = nullptr;
                     tab(bought).rebuild = true;
                     showTab();
                   } else if (bought != FindTreasure) {
                     tab(bought).rebuild = true;
                   }
                   if (bought == kind()) updateEveryDayTip(model().getTaskTimesByType(bought));
                   GameMgr::showAlertBar(kCharged);
                 }});
      }});
}

// The stars come from the selected row itself: a row filled later may have changed the number in use.
void TaskLayer::lowerStars() {
  const int id = selectedId();
  const auto task = TaskDataParser::getTaskInfoById(id);
  if (!task) return;
  if (model().getTaskByType(kind()).doing.contains(id)) {
    GameMgr::showAlertBar("该任务已接受，不能再选择难度");
    return;
  }
  // One star is the lowest, so there is nothing to buy. From three stars the target is the
  // family's row at two.
  if (task->Hard <= 1) return;
  const auto lower = TaskDataParser::gettaskInfoByLevelAndId(id, task->Hard - 1);
  if (!lower) return;
  NoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::LowerStars, {{kPrice, TextColor::yellow}},
      {.onConfirm = [this, screen = Handle(this), target = lower->Id] {
        if (!screen) return;
        if (!hasGold(kTaskGoldPrice)) {
          GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(ErrorCode::GoldShort));
          return;
        }
        // Sends the id of the row to be reached, not of the one selected now.
        socketInit::create(LowerTaskStars{target}, *this,
                           {.model =
                                [](const LowerTaskStars::Reply& reply) {
                                  Data::getInstance().setUserData(Balances{.Gold = reply.Gold});
                                  IndexHelper::updateMoney();
                                },
                            .view =
                                [this, target](const LowerTaskStars::Reply&) {
                                  const auto row = TaskDataParser::getTaskInfoById(target);
                                  // The selection may have been cleared while the request was
                                  // under way.
                                  if (!row || !m_curSelectCell) return;
                                  m_curStarNum = row->Hard;
                                  // Stars up to the new number stay visible: with 2, the first two
                                  // show and the third is hidden.
                                  for (int star = 1; star <= TaskDataParser::kStars; ++star)
                                    m_curSelectCell->get(fmt::format("taskStar{}_Image", star))
                                        .setVisible(star <= row->Hard);
                                  model().reduceHardOfCatchBoos(target);
                                  // From here on selectedId returns the lowered row, so a later
                                  // accept or a further lowering starts from it.
                                  m_curSelectCell->setTag(target);
                                  // Skips the slide for the next reload alone, which sets the flag
                                  // again.
                                  m_ifDetailInfoAnimation = false;
                                  reloadTaskDetailById(target);
                                  GameMgr::showAlertBar(kCharged);
                                }});
      }});
}

}  // namespace dusk
