#include "screens/task/TaskLayer.h"

#include <fmt/format.h>

#include "battle/task/TaskHelper.h"
#include "core/global/ListenerEvent.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/RichText.h"
#include "engine/widget/Text.h"
#include "guide/GuideConfig.h"
#include "hub/scene/IndexScene.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

using enum TaskKind;

constexpr int kRewardCells = 5;
constexpr Seconds kEnterDelay = 0.21;
constexpr Seconds kGuideDelay = 1.1;
constexpr Seconds kRowStagger = 0.01;
constexpr int kRowsAtOnce = 4;
constexpr Seconds kDetailSlide = 0.5;
constexpr float kStarGap = 48;
constexpr Size kTipBox{250, 30};
constexpr float kTipFont = 20;

const std::map<TaskKind, std::pair<const char*, const char*>> kTabWidgets{
    {Everyday, {"everydayTask_Image", "everyDaytask_ListView"}},
    {FindTreasure, {"findTreasureTask_Image", "findTreasuretask_ListView"}},
    {CatchBoss, {"catchBossTask_Image", "catchBosstask_ListView"}},
    {MainLine, {"mainLineTask_Image", "mainLinetask_ListView"}},
    {Copy, {"copyTask_Image", "copytask_ListView"}}};

const std::map<TaskKind, std::tuple<const char*, const char*, const char*>> kTabLooks{
    {Everyday, {"每日任务", "Text_dark_everydayTask_taskLayer.png", "Text_light_evertdayTask_taskLayer.png"}},
    {FindTreasure,
     {"寻宝任务", "Text_dark_findtreasure_taskLayer.png", "Text_light_findtreasure_taskLayer.png"}},
    {CatchBoss,
     {"擒王任务", "Text_dark_qinwangrenwu_taskLayer.png", "Text_light_qinwangrenwu_taskLayer.png"}},
    {MainLine, {"主线任务", "Text_dark_mainRenwu_taskLayer.png", "Text_light_mainRenwu_taskLayer.png"}},
    {Copy, {"副本任务", "Text_dark_fubenrenwu_taskLayer.png", "Text_light_fubenrenwu_taskLayer.png"}}};

std::vector<TabGroup::Tab> tabsOfBoard() {
  std::vector<TabGroup::Tab> tabs;
  for (const auto& [kind, widgets] : kTabWidgets) {
    const auto& [name, dark, light] = kTabLooks.at(kind);
    tabs.push_back({static_cast<int>(kind), widgets.first, widgets.second, "taskName_Image", light, dark});
  }
  return tabs;
}

TaskDataParser& model() { return TaskDataParser::getInstance(); }

bool reopening() { return Data::getInstance().LastOpenLayer == ReturnScreen::task; }

}  // namespace

TaskLayer::TaskLayer(const GetTasks::Reply& reply)
    : FeatureScreen(FullScreen{.name = "TaskLayer",
                               .layout = "TaskLayer.csb",
                               .title = "Pic_title_tastLayer.png",
                               .panels = {{"up_Image", Side::Top}, {"bg_Image", Side::Left}},
                               .slidesIn = !reopening()}),
      m_tabGroup(layout().root(), tabsOfBoard(), [this](int id) { chooseTab(TaskKind{id}); }),
      m_curPlayerLv(PlayMgr::getInstance().getPlayerLv()) {
  model().setTaskList(reply.List);
  model().parserAllStarLevelTaskList();
  model().parserTaskTimes(reply.TaskTimes);

  for (const auto& [kind, widgets] : kTabWidgets)
    m_tabs[kind] = {std::get<0>(kTabLooks.at(kind)), &get<ListView>(widgets.second)};
  for (int cell = 1; cell <= kRewardCells; ++cell)
    get(fmt::format("goodsCell{}_Image", cell)).setVisible(false);
  get("haveNoTask_Image").setVisible(false);
  get("buytimes_Button").setVisible(false);
  get("right_Panel").setVisible(false);
  m_detailHome = get("right_Panel").position();
  for (auto& [kind, each] : m_tabs) each.list->setVisible(false);

  onTap("accept_Button", [this] { accept(); });
  onTap("abandon_Button", [this] { abandon(); });
  onTap("go_Button", [this] { go(); });
  onTap("getAward_Button", [this] { claim(); });
  onTap("buytimes_Button", [this] { buyTimes(); });
  onTap("reduceStar_Button", [this] { lowerStars(); });
  onTap("left_Button", [this] { changeStars(-1); });
  onTap("right_Button", [this] { changeStars(+1); });
  for (const char* button : {"accept_Button", "abandon_Button", "go_Button", "getAward_Button",
                             "reduceStar_Button", "buytimes_Button"})
    get<Button>(button).setZoomScale(-0.05f);
}

void TaskLayer::onEnter() {
  Data& data = Data::getInstance();
  const bool back = reopening();
  const auto start = [this] {
    m_curTaskIndex = m_lastTaskIndex = model().getDoingAndDoneTaskType();
    m_tabGroup.select(static_cast<int>(kind()));
    showTab();
    WidgetPosAndSizeList::record(GuideTarget::TASKLAYER_MAINLINE_BTN, get("mainLineTask_Image"));
  };
  if (back) {
    start();
    after(kGuideDelay, [this] { checkGuide(); });
    data.LastOpenLayerStatus = true;
  } else {
    after(kEnterDelay, [this, start] {
      start();
      checkGuide();
    });
  }
  data.LastOpenLayer = ReturnScreen::task;
}

void TaskLayer::onClosing() {
  get("buytimes_Button").setVisible(false);
  if (m_curTargetTip) m_curTargetTip->setVisible(false);
  Widget& detail = get("right_Panel");
  detail.stopAllActions();
  detail.runAction(
      act::spawn(act::fadeOut(kSlideTime), act::moveBy(kSlideTime, {detail.contentSize().width * 1.5f, 0})));
}

void TaskLayer::onExit() {
  model().destoryInstance();
  m_activeness.send();
}

void TaskLayer::onCleanup() {
  if (IndexScene* hub = IndexScene::getLayer()) hub->addOpenLevelNotic();
}

// --- Tabs and rows

void TaskLayer::chooseTab(TaskKind chosen) {
  if (chosen == kind()) return;
  m_lastTaskIndex = std::exchange(m_curTaskIndex, chosen);
  m_tabGroup.select(static_cast<int>(chosen));
  m_ifDetailInfoAnimation = true;
  showTab();
}

void TaskLayer::showTab() {
  if (kind() == MainLine) {
    if (m_everyDayTaskTip) m_everyDayTaskTip->removeFromParent();
    get("buytimes_Button").setVisible(false);
  } else {
    updateEveryDayTip(model().getTaskTimesByType(kind()));
  }
  for (auto& [each, entry] : m_tabs) entry.list->setVisible(each == kind());
  if (std::exchange(tab(kind()).rebuild, false)) {
    buildRows();
  } else {
    after(0, [this] { selectFirstRow(); });
  }
}

void TaskLayer::buildRows() {
  const TaskKind shown = kind();
  ListView& list = *tab(shown).list;
  list.removeAllItems();
  const TaskDataParser::KindLists& lists = model().getTaskByType(shown);

  std::vector<std::pair<int, int>> rows;  // id and stars
  std::vector<int> taken;
  const auto addAll = [&](const std::map<int, TaskRecord>& records) {
    for (const auto& [id, task] : records) {
      if (const auto row = TaskDataParser::getTaskInfoById(id)) rows.emplace_back(id, row->Hard);
      taken.push_back(id);
    }
  };
  addAll(lists.doing);
  addAll(lists.done);
  if (shown == CatchBoss) addAll(lists.special);
  for (const auto& [id, task] : lists.getAward) taken.push_back(id);

  const int stars = defaultStars(shown);
  std::vector<int> offered = model().getAllStarLevelTaskListByType(shown).at(stars - 1);
  for (const int id : taken) TaskDataParser::removeSameTaskIdById(offered, id);
  for (const int id : offered) rows.emplace_back(id, stars);

  const int build = ++m_buildCount;
  const Panel& model = get<Panel>("taskModelCell_Panel");
  for (int k = 0; k < std::ssize(rows); ++k) {
    after(kRowStagger * std::max(0, k - (kRowsAtOnce - 1)), [this, build, shown, &model, row = rows[k]] {
      if (build != m_buildCount) return;
      Panel& cell = tab(shown).list->pushBack(clone(model));
      cell.setVisible(true);
      reloadTaskCellById(cell, row.first, row.second);
    });
  }
  after(std::ssize(rows) > kRowsAtOnce - 1 ? kRowStagger : 0, [this, build] {
    if (build == m_buildCount) selectFirstRow();
  });
}

void TaskLayer::selectFirstRow() {
  if (m_curSelectCell)
    m_curSelectCell->get<ImageView>("taskCellBg_Image").setImage("Pic_renwuBgUnChoise_taskLayer.png");
  m_curSelectCell = tab(kind()).list->item<Panel>(0);
  get("haveNoTask_Image").setVisible(!m_curSelectCell);
  if (!m_curSelectCell) {
    get("right_Panel").setVisible(false);
    return;
  }
  m_curSelectCell->get<ImageView>("taskCellBg_Image").setImage("Pic_renwuBgChoise_taskLayer.png");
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
  const bool locked = rowKind ? rowKind == MainLine : kind() == MainLine;
  if (locked) {
    lock.setVisible(true);
    row.setTouchEnabled(false);
  }
}

// --- The detail panel

void TaskLayer::reloadTaskDetailById(int id) {
  const auto task = TaskDataParser::getTaskInfoById(id);
  if (!task) return;
  Widget& detail = get("right_Panel");
  if (m_ifDetailInfoAnimation) {
    detail.stopAllActions();
    detail.setOpacity(255);
    detail.setPosition({m_detailHome.x + detail.contentSize().width * 1.5f, m_detailHome.y});
    detail.runAction(act::moveTo(kDetailSlide, m_detailHome));
  }
  m_ifDetailInfoAnimation = true;
  detail.setVisible(true);

  m_curStarNum = task->Hard;
  Widget& frame = get("Image_16");
  for (int star = 1; star <= TaskDataParser::kStars; ++star) {
    Widget& image = get(fmt::format("star{}_Image", star));
    image.setVisible(star <= task->Hard);
    image.setPosition({frame.contentSize().width / 2 + (star - (task->Hard + 1) / 2.0f) * kStarGap,
                       frame.contentSize().height / 2});
  }
  setText("place_Text", DataJsonHelper::getSectionNameById(task->CopyId));

  if (m_curTargetTip) m_curTargetTip->removeFromParent();
  const TaskDataParser::KindLists& lists = model().getTaskByType(kind());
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
  for (int cell = 1; cell <= kRewardCells; ++cell)
    get(fmt::format("goodsCell{}_Image", cell)).setVisible(false);
  int used = 0;
  for (const AwardRow& reward : DataJsonHelper::getAwardListById(task.Award)) {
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
  const bool doing = lists.doing.contains(id), done = lists.done.contains(id);
  get("accept_Button").setVisible(!doing && !done);
  get("abandon_Button").setVisible(doing);
  get("go_Button").setVisible(doing);
  get("getAward_Button").setVisible(done);
  setStarButtonsEnabled(!doing && !done);

  const bool catchBoss = kind() == CatchBoss;
  get("reduceStar_Button").setVisible(catchBoss);
  get("Image_16").setVisible(true);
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

void TaskLayer::updateEveryDayTip(int count) {
  if (m_everyDayTaskTip) m_everyDayTaskTip->removeFromParent();
  const Paragraph runs{
      {"今日还可完成"}, {tab(kind()).name}, {std::to_string(count), TextColor::green}, {"次"}};
  m_everyDayTaskTip =
      &get("tip_Node").addChild(RichTextWidget::createEffectList(kTipBox, runs, kWhite, kTipFont));
  get("buytimes_Button").setVisible(true);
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
  if (stars < 1 || stars > TaskDataParser::kStars) return;
  m_curStarNum = stars;
  const auto family = TaskDataParser::getTaskInfoById(id);
  for (const int candidate : model().getAllStarLevelTaskListByType(kind()).at(stars - 1)) {
    const auto row = TaskDataParser::getTaskInfoById(candidate);
    if (!row || !family || row->TaskId != family->TaskId) continue;
    refillSelected(candidate, stars);
    return;
  }
}

void TaskLayer::refillSelected(int id, int stars) {
  reloadTaskCellById(*m_curSelectCell, id, stars);
  if (kind() == MainLine) {
    m_curSelectCell->get("lock_Image").setVisible(false);
    m_curSelectCell->setTouchEnabled(true);
  }
  m_ifDetailInfoAnimation = false;
  reloadTaskDetailById(id);
  m_curStarNum = stars;
}

int TaskLayer::selectedId() const { return m_curSelectCell ? m_curSelectCell->tag() : 0; }

// --- The tutorial

void TaskLayer::checkGuide() {
  if (GuideConfig::isAt(Guide::OPEN_TASK, 5)) return;
  if (GuideStep::isOpen(Guide::GET_AWARD_AFTER_FINISH_TASK) && !model().getTaskByType(kind()).done.empty()) {
    NoticLayerWidgetMgr::getInstance().setIfNewGuideShowNow(true);
    GuideConfig::start(Guide::GET_AWARD_AFTER_FINISH_TASK);
  }
}

void TaskLayer::detailGuideHook() {
  if (!GuideConfig::isAt(Guide::OPEN_TASK, 5) || GuideStep::isDone(Guide::OPEN_TASK)) return;
  if (get("getAward_Button").isVisible()) {
    GuideConfig::release({{Guide::OPEN_TASK, 5}});
    return;
  }
  GuideStep::reportGuideDone(Guide::OPEN_TASK, [] {
    GuideStep::setDone(Guide::GO_BATTLE_AFTER_OPEN_TASK);
    ListenerEvent::dispatchCustomEvent(ListenerEvent::REMOVE_GUIDELAYER_FORCE);
  });
}

}  // namespace dusk
