#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/commands/Camp.h"
#include "screens/camp/TrainingCampDataParser.h"
#include "ui/controls/RankPager.h"
#include "ui/controls/TabGroup.h"
#include "ui/dialog/NoticTypes.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class Button;
class ImageView;
class Panel;
struct TrainRow;

// The training camp. A player of level 50 or more is an instructor: he sees the ranking of instructors, his
// trainees, the trainings he opens and doubles for them, and the requests of would-be trainees. Below that
// level he is a trainee: he applies to instructors, sees his own, and works through his trainings.
class TrainingCampLayer : public FeatureScreen {
 public:
  using HANDLE_TYPE = TrainingCampDataParser::HANDLE_TYPE;

  explicit TrainingCampLayer(const GetInstructors::Reply& reply);

 private:
  void onEnter() override;
  void onClosing() override;

  // --- Tabs
  void switchTab(int tab);
  void loadTab();
  void showCurrentPanel();
  Widget& panelOf(int tab) const;
  void setTabVisibility();

  // --- The ranking, the relationship and the requests
  void drawRanking(int page);
  void fetchRanking(int start, int end, std::function<void(bool)> done);
  void apply(int index);
  void loadRelationship();
  void loadRequests();
  std::vector<TraineeRow>& relationRows();
  int listRows(int tab);
  void setListPaging(int tab);
  void turnListPage(int tab, int step);
  void fillList(int tab, bool reveal);
  void dismiss(int index);
  void leaveInstructor(int index);
  void answerRequest(int index, bool accept);

  // --- The trainings
  void loadTasks();
  void rebuildTaskList();
  void selectTask(int position);
  void drawSelection();
  const CampTask* selectedTask();
  void showRightSide(int id);
  void showInstructorSide(const CampTask& task);
  void showTraineeSide(const CampTask& task, const TrainRow& row);
  void hideRightSide();
  void openTask();
  void doubleTask();
  template <class Command>
  void spendOnTraining(NoticTextTemplate question, const Paragraph& fills, const char* done,
                       void (TrainingCampDataParser::*mark)(int));
  void remind();
  void accept();
  void acceptNow();
  void abandon();
  void claim();
  void showReward(const TrainingReward& reply, bool showAgain, int claimedId);
  void afterReward(int claimedId, bool showAgain);
  void becomeInstructor();

  TrainingCampDataParser m_data;
  std::optional<TabGroup> m_tabs;
  std::optional<RankPager> m_ranking;
  int m_curHandleType = HANDLE_TYPE::FIND_TEACHER;
  int m_lastHandleType = HANDLE_TYPE::FIND_TEACHER;
  Handle<Widget> m_curPanel;
  Handle<Widget> m_lastPanel;
  int m_curRelationShipPage = 1;
  int m_curRequestPage = 1;
  bool m_ifFirstEnterFindTeacher = true;
  bool m_ifFirstEnterRelationShip = true;
  bool m_ifFirstEnterTask = true;
  bool m_ifTeacher = false;

  Handle<Panel> m_curSelectTaskCell;
  Handle<Panel> m_lastSelectTaskCell;
  int m_selectedPosition = 0;
  Handle<Node> m_goalLine;
  std::vector<Handle<Widget>> m_taskRightTeacherList;
  std::vector<Handle<Widget>> m_taskRightStudentList;
};

}  // namespace dusk
