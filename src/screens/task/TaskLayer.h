#pragma once

#include <map>
#include <optional>

#include "rules/protocol/commands/Tasks.h"
#include "screens/task/TaskDataParser.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/ActivenessNotice.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ListView;
class Panel;
class RichText;

// The task board: five kinds in five tabs, the rows of the chosen kind (TaskRows.cpp), and the detail of the
// selected row with its stage, goal, stars and rewards (TaskDetail.cpp). The actions on a task are in
// TaskActions.cpp. The board keeps the kinds' rows while it is open and builds a tab anew only when an action
// has marked it.
class TaskLayer : public FeatureScreen {
 public:
  explicit TaskLayer(const GetTasks::Reply& reply);

 private:
  struct Tab {
    std::string name;  // in texts
    Handle<ListView> list;
    bool rebuild = true;  // the rows must be built anew the next time the tab is shown
  };

  void onEnter() override;
  void onExit() override;
  void onCleanup() override;
  void onClosing() override;

  // The screen.
  void chooseTab(TaskKind kind);
  void showTab();
  void buildRows();
  void selectFirstRow();
  void selectRow(Panel& row);
  void reloadTaskCellById(Panel& row, int id, int stars = 1, std::optional<TaskKind> kind = {});
  void reloadTaskDetailById(int id);
  void showRewards(const TaskDefRow& task);
  void showButtons(int id);
  void updateEveryDayTip(int count);
  void setStarButtonsEnabled(bool enabled);
  void changeStars(int step);
  void checkGuide();
  void detailGuideHook();

  // The actions.
  void accept();
  void acceptNow();
  void claimAndAccept(const TaskReward& reply, std::optional<TaskKind> claimedKind,
                      std::optional<TaskKind> doingKind);
  void giveUpAndAccept(int doing, TaskKind doingKind);
  void markAccepted();
  void abandon();
  void go();
  void claim();
  void buyTimes();
  void lowerStars();
  void refillSelected(int id, int stars);
  static void showPartnerNotices();
  void afterLevelGain();

  static constexpr int kRewardCells = 5;  // the detail panel's cells for rewards other than silver and exp

  static TaskDataParser& model() { return TaskDataParser::getInstance(); }
  Tab& tab(TaskKind kind) { return m_tabs.at(kind); }
  TaskKind kind() const { return m_curTaskIndex; }
  int selectedId() const;
  static int defaultStars(TaskKind kind) { return kind == TaskKind::CatchBoss ? 3 : 1; }

  std::map<TaskKind, Tab> m_tabs;
  TabGroup m_tabGroup;
  TaskKind m_curTaskIndex = TaskKind::FindTreasure;
  TaskKind m_lastTaskIndex = TaskKind::FindTreasure;
  Handle<Panel> m_curSelectCell;
  int m_curStarNum = 1;
  ActivenessNotice m_activeness;  // a reward was claimed while open
  bool m_ifDetailInfoAnimation = false;
  int m_curPlayerLv;
  int m_buildCount = 0;  // lets a delayed row of an earlier build know that it is stale
  Handle<RichText> m_curTargetTip;
  Handle<RichText> m_everyDayTaskTip;
  Vec2 m_detailHome;
};

}  // namespace dusk
