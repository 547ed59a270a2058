// The task board's rows: those of the chosen kind, built a few at a time, and the selected one.

#include <fmt/format.h>

#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"
#include "screens/task/TaskLayer.h"

namespace dusk {
namespace {

using enum TaskKind;

// Delay added per row after the first kRowsAtOnce, which spreads the cost of cloning a long list.
constexpr Seconds kRowStagger = 0.01;
constexpr int kRowsAtOnce = 4;

}  // namespace

// Collects the ids in display order first: tasks in progress, finished ones, the special ones of
// CatchBoss, and last those still on offer. The cells are then cloned by delayed steps.
void TaskLayer::buildRows() {
  const TaskKind shown = kind();
  ListView& list = *tab(shown).list;
  list.removeAllItems();
  const TaskDataParser::KindLists& lists = model().getTaskByType(shown);

  std::vector<std::pair<int, int>> rows;  // id and stars
  std::vector<int> taken;
  const auto addAll = [&](const std::map<int, TaskRecord>& records) {
    for (const auto& [id, task] : records) {
      // A task's own row shows its table difficulty as stars. An id without a table row gets no
      // cell but still counts as taken.
      if (const auto row = TaskDataParser::getTaskInfoById(id)) rows.emplace_back(id, row->Hard);
      taken.push_back(id);
    }
  };
  addAll(lists.doing);
  addAll(lists.done);
  if (shown == CatchBoss) addAll(lists.special);
  // These tasks get no row, but their ids must still be kept out of the offered ones.
  for (const auto& [id, task] : lists.getAward) taken.push_back(id);

  const int stars = defaultStars(shown);
  // Star levels count from 1 and the lists from 0, so CatchBoss with 3 stars reads index 2 and the
  // other kinds read index 0. This is a copy, and the removals below leave the model's list as it
  // was.
  std::vector<int> offered = model().getAllStarLevelTaskListByType(shown).at(stars - 1);
  for (const int id : taken) TaskDataParser::removeSameTaskIdById(offered, id);
  for (const int id : offered) rows.emplace_back(id, stars);

  // Each build takes a new number. Delayed steps of an earlier build see that theirs is out of
  // date and stop, instead of adding old rows to the new list.
  const int build = ++m_buildCount;
  const Panel& model = get<Panel>("taskModelCell_Panel");
  for (int k = 0; k < std::ssize(rows); ++k) {
    // Rows 0 to 3 have no delay, row 4 waits 0.01 seconds and row 9 waits 0.06. The kind is
    // captured so that a row lands in its own list even if another tab is opened meanwhile.
    after(kRowStagger * std::max(0, k - (kRowsAtOnce - 1)), [this, build, shown, &model, row = rows[k]] {
      if (build != m_buildCount) return;
      Panel& cell = tab(shown).list->pushBack(clone(model));
      cell.setVisible(true);
      reloadTaskCellById(cell, row.first, row.second);
    });
  }
  // Selection needs only the first row and does not wait for the rest. It also runs for an empty
  // list, where it brings up the notice that there is no task.
  after(std::ssize(rows) > kRowsAtOnce - 1 ? kRowStagger : 0, [this, build] {
    if (build == m_buildCount) selectFirstRow();
  });
}

void TaskLayer::selectFirstRow() {
  if (m_curSelectCell)
    m_curSelectCell->get<ImageView>("taskCellBg_Image").setImage("Pic_renwuBgUnChoise_taskLayer.png");
  // Comes back empty for a list without rows, which the lines below turn into the notice and a
  // hidden detail panel.
  m_curSelectCell = tab(kind()).list->item<Panel>(0);
  get("haveNoTask_Image").setVisible(!m_curSelectCell);
  if (!m_curSelectCell) {
    get("right_Panel").setVisible(false);
    return;
  }
  m_curSelectCell->get<ImageView>("taskCellBg_Image").setImage("Pic_renwuBgChoise_taskLayer.png");
  // reloadTaskCellById locks every main line row, and this opens the first one again, so the later
  // tasks stay out of reach until they move up.
  if (kind() == MainLine) {
    m_curSelectCell->get("lock_Image").setVisible(false);
    m_curSelectCell->setTouchEnabled(true);
  }
  reloadTaskDetailById(m_curSelectCell->tag());
}

void TaskLayer::selectRow(Panel& row) {
  if (&row == m_curSelectCell.get()) return;
  if (m_curSelectCell)
    m_curSelectCell->get<ImageView>("taskCellBg_Image").setImage("Pic_renwuBgUnChoise_taskLayer.png");
  m_curSelectCell = &row;
  row.get<ImageView>("taskCellBg_Image").setImage("Pic_renwuBgChoise_taskLayer.png");
  reloadTaskDetailById(row.tag());
}

// Fills a row for a task and can be used again on a row that already exists. The row's tag carries
// the task id, from which the selection loads the detail.
void TaskLayer::reloadTaskCellById(Panel& row, int id, int stars, std::optional<TaskKind> rowKind) {
  m_curStarNum = stars;
  const auto task = TaskDataParser::getTaskInfoById(id);
  if (!task) return;
  row.get<Text>("taskName_Text").setText(task->Name);
  for (int star = 1; star <= TaskDataParser::kStars; ++star)
    row.get(fmt::format("taskStar{}_Image", star)).setVisible(star <= stars);
  row.setTouchEnabled(true);
  row.onTap([this, &row] { selectRow(row); });
  row.setTag(id);
  Widget& lock = row.get("lock_Image");
  lock.setVisible(false);
  // A kind passed in wins over the open tab, so a caller can fill a row for a kind other than the
  // one shown.
  const bool locked = rowKind ? rowKind == MainLine : kind() == MainLine;
  if (locked) {
    lock.setVisible(true);
    row.setTouchEnabled(false);
  }
}
}  // namespace dusk
