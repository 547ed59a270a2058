#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/commands/Camp.h"

namespace dusk {

// A training as the camp holds it: the server's record and the flags that follow from its state.
struct CampTask : CampTaskRecord {
  bool IfAccept = false;    // in progress, or done
  bool IfComplete = false;  // done, with the reward waiting or taken
  bool IfGetAward = false;  // reward taken
};

// What the training camp has fetched while it is open: the instructors' ranking, the player's instructor or
// trainees, the requests of would-be trainees and the trainings. It belongs to the screen, and so is empty
// again at each opening.
class TrainingCampDataParser {
 public:
  enum HANDLE_TYPE { FIND_TEACHER = 1, RELATIONSHIP = 2, TASK = 3, REQUEST = 4 };
  static constexpr int CELL_NUM_PER_PAGE_FOR_FIND_TEACHER_OR_REQUEST = 5;
  static constexpr int CELL_NUM_PER_PAGE_FOR_RELATIONSHIP = 6;

  // Appends the rows; an empty list says so and answers false.
  bool parserTeacherInfoArray(const std::vector<InstructorRow>& rows);
  std::vector<InstructorRow>& getTeacherInfoArray() { return m_teacherInfoArray; }
  // Whether page `page` of the ranking would start past the rows held.
  bool checkIfNeedRequestRankData(int page) const;

  void setUserState(int state) { m_userState = state; }
  int getUserState() const { return m_userState; }

  void parserMyTeacherArray(const GetMyInstructor::Reply& instructor);
  void parserMyStudentArray(const std::vector<TraineeRow>& rows) { m_myStudentArray = rows; }
  void parserRequestArray(const std::vector<ApplicantRow>& rows) { m_requestArray = rows; }
  std::vector<TraineeRow>& getMyTeacherArray() { return m_myteacherArray; }
  std::vector<TraineeRow>& getMyStudentArray() { return m_myStudentArray; }
  std::vector<ApplicantRow>& getRequestArray() { return m_requestArray; }
  void deleteMyStudentByUid(int uid) { eraseFirst(m_myStudentArray, uid); }
  void deleteRequestByUid(int uid) { eraseFirst(m_requestArray, uid); }
  void deleteMyTeacher() { m_myteacherArray.clear(); }

  // --- Trainings, in ascending `TaskId`

  void parserTaskArray(const std::vector<CampTaskRecord>& rows);
  const std::vector<CampTask>& getTaskArray() const { return m_taskArray; }
  CampTask* getTaskInfoById(int id);
  void openTaskById(int id);
  void doubleTaskById(int id);
  void remindTeacherById(int id);
  void acceptTaskById(int id);
  // Puts `newTask` in the place of the record `id`.
  void abandonTaskById(int id, const CampTaskRecord& newTask);

  struct Found {
    bool found = false;
    int id = 0;
  };
  // A training accepted and not done, and one done whose reward waits.
  Found ifHadAcceptTaskBeford() const;
  Found ifHadCompleteTaskBeford() const;

  static CampTask derive(const CampTaskRecord& record);

  // Which page buttons of the relationship and the request lists work. A removal can leave the page past
  // the last one, so next stops at any page from the last one on.
  struct Paging {
    bool previous = false;
    bool next = false;
  };
  static Paging listPaging(int page, int rows, int perPage);
  // The rows of a page of that tab's list.
  static int rowsPerPage(int tab);

 private:
  static void eraseFirst(std::vector<TraineeRow>& rows, int uid);

  std::vector<InstructorRow> m_teacherInfoArray;
  int m_userState = 0;
  std::vector<TraineeRow> m_myteacherArray;
  std::vector<TraineeRow> m_myStudentArray;
  std::vector<ApplicantRow> m_requestArray;
  std::vector<CampTask> m_taskArray;
};

}  // namespace dusk
