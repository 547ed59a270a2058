/*
 * Keeps the camp's fetched rows and turns server records into the flags the trainings tab draws
 * from. A fetched task list replaces the old one and is sorted, while single answers from the
 * server change one record found by `Id`; ids that are not held are ignored. The ranking alone
 * grows by appending, page after page. The paging and search helpers only compute from what they
 * are given or what is held, and send no requests.
 */
#include "screens/camp/TrainingCampDataParser.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "ui/controls/RankPager.h"

namespace dusk {

bool TrainingCampDataParser::parserTeacherInfoArray(const std::vector<InstructorRow>& rows) {
  if (rows.empty()) {
    GameMgr::showAlertBar("该列表没有数据了");
    return false;
  }
  m_teacherInfoArray.insert(m_teacherInfoArray.end(), rows.begin(), rows.end());
  return true;
}

bool TrainingCampDataParser::checkIfNeedRequestRankData(int page) const {
  return RankPager::needsRows(page, static_cast<int>(m_teacherInfoArray.size()),
                              CELL_NUM_PER_PAGE_FOR_FIND_TEACHER_OR_REQUEST);
}

void TrainingCampDataParser::parserMyTeacherArray(const GetMyInstructor::Reply& instructor) {
  // The single instructor is kept as a list of one row, of the same type as the trainees, and
  // replaces whatever was held.
  m_myteacherArray = {{.Rank = 1,
                       .Uid = instructor.Uid,
                       .Name = instructor.Name,
                       .Level = instructor.Level,
                       .MilPower = instructor.MilPower}};
}

void TrainingCampDataParser::eraseFirst(std::vector<TraineeRow>& rows, int uid) {
  const auto found = std::ranges::find(rows, uid, &TraineeRow::Uid);
  if (found != rows.end()) rows.erase(found);
}

CampTask TrainingCampDataParser::derive(const CampTaskRecord& record) {
  CampTask task{record};
  const auto state = record.State;
  // Each later state includes the earlier ones: RewardWaits gives accepted and complete but not
  // taken, RewardTaken gives all three. Any state not named here leaves all three false.
  task.IfAccept = state == TrainingState::InProgress || state == TrainingState::RewardWaits ||
                  state == TrainingState::RewardTaken;
  task.IfComplete = state == TrainingState::RewardWaits || state == TrainingState::RewardTaken;
  task.IfGetAward = state == TrainingState::RewardTaken;
  return task;
}

void TrainingCampDataParser::parserTaskArray(const std::vector<CampTaskRecord>& rows) {
  m_taskArray.clear();
  for (const CampTaskRecord& row : rows) m_taskArray.push_back(derive(row));
  // The list's rows are built in this order and found again by position. Trainings with equal
  // `TaskId` keep the server's order.
  std::ranges::stable_sort(m_taskArray, {}, &CampTask::TaskId);
}

CampTask* TrainingCampDataParser::getTaskInfoById(int id) {
  const auto found = std::ranges::find(m_taskArray, id, &CampTask::Id);
  return found == m_taskArray.end() ? nullptr : &*found;
}

void TrainingCampDataParser::openTaskById(int id) {
  if (CampTask* task = getTaskInfoById(id)) task->IfOpen = true;
}

void TrainingCampDataParser::doubleTaskById(int id) {
  if (CampTask* task = getTaskInfoById(id)) task->IfDouble = true;
}

void TrainingCampDataParser::remindTeacherById(int id) {
  if (CampTask* task = getTaskInfoById(id)) task->IfWarn = true;
}

void TrainingCampDataParser::acceptTaskById(int id) {
  // Moves the flag alone; `State` stays as received until a new record comes.
  if (CampTask* task = getTaskInfoById(id)) task->IfAccept = true;
}

void TrainingCampDataParser::abandonTaskById(int id, const CampTaskRecord& newTask) {
  if (CampTask* task = getTaskInfoById(id)) *task = derive(newTask);
}

TrainingCampDataParser::Paging TrainingCampDataParser::listPaging(int page, int rows, int perPage) {
  // Rounds up: 13 rows at 6 a page make 18 / 6 = 3 pages. If one is removed while page 3 shows, 12
  // rows make 17 / 6 = 2, so next is off and previous still leads back.
  const int pages = (rows + perPage - 1) / perPage;
  return {.previous = page > 1, .next = rows > 0 && page < pages};
}

int TrainingCampDataParser::rowsPerPage(int tab) {
  return tab == RELATIONSHIP ? CELL_NUM_PER_PAGE_FOR_RELATIONSHIP
                             : CELL_NUM_PER_PAGE_FOR_FIND_TEACHER_OR_REQUEST;
}

TrainingCampDataParser::Found TrainingCampDataParser::ifHadAcceptTaskBeford() const {
  for (const CampTask& task : m_taskArray)
    if (task.IfAccept && !task.IfComplete) return {true, task.Id};
  return {};
}

TrainingCampDataParser::Found TrainingCampDataParser::ifHadCompleteTaskBeford() const {
  for (const CampTask& task : m_taskArray)
    if (task.IfComplete && !task.IfGetAward) return {true, task.Id};
  return {};
}

}  // namespace dusk
