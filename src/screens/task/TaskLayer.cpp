/*
 * Loads the reply into the shared task model, then runs the board's tabs, its daily count tip and
 * its tutorial checks. Entering the screen takes the kind that the model reports, stores it as the
 * current one and calls showTab; a tap on another tab reaches the same method through chooseTab.
 * Depending on the tab's rebuild flag, showTab builds its rows or only selects the first one
 * again. The model is filled in the constructor and dropped in onExit, so whatever reads it has to
 * run between the two.
 */
#include "screens/task/TaskLayer.h"

#include <fmt/format.h>

#include "core/global/ListenerEvent.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/RichText.h"
#include "guide/GuideConfig.h"
#include "hub/scene/IndexScene.h"
#include "player/PlayMgr.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

using enum TaskKind;

constexpr Seconds kEnterDelay = 0.21;
constexpr Seconds kGuideDelay = 1.1;
constexpr Size kTipBox{250, 30};
constexpr float kTipFont = 20;

// The image that serves as the tab's button and the list that it shows. Each kind here needs an
// entry in kTabLooks too, because both are joined with at(), which throws on a missing key.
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
    // The map yields the kinds in enum order. The id is the enum value, which the constructor's
    // callback turns back into a TaskKind, and the light picture goes before the dark one, the
    // reverse of their order in kTabLooks.
    tabs.push_back({static_cast<int>(kind), widgets.first, widgets.second, "taskName_Image", light, dark});
  }
  return tabs;
}

bool reopening() { return Data::getInstance().LastOpenLayer == ReturnScreen::task; }

}  // namespace

// Whether the screen slides in is settled here, while LastOpenLayer still has its earlier value;
// onEnter overwrites it.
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

  // The rebuild flag is not given and so keeps its default of true, which makes the first showing
  // of each tab build its rows.
  for (const auto& [kind, widgets] : kTabWidgets)
    m_tabs[kind] = {std::get<0>(kTabLooks.at(kind)), &get<ListView>(widgets.second)};
  for (int cell = 1; cell <= kRewardCells; ++cell)
    get(fmt::format("goodsCell{}_Image", cell)).setVisible(false);
  get("haveNoTask_Image").setVisible(false);
  get("buytimes_Button").setVisible(false);
  get("right_Panel").setVisible(false);
  // The panel's place in the layout, noted before onClosing or anything else moves it.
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
  // Has to be read before the last line of this method, which makes reopening() true for everyone.
  const bool back = reopening();
  const auto start = [this] {
    // Both indices start out equal, as there is no earlier tab yet. showTab is called directly
    // because chooseTab returns at once for the kind that is already current.
    m_curTaskIndex = m_lastTaskIndex = model().getDoingAndDoneTaskType();
    m_tabGroup.select(static_cast<int>(kind()));
    showTab();
    WidgetPosAndSizeList::record(GuideTarget::TASKLAYER_MAINLINE_BTN, get("mainLineTask_Image"));
  };
  // A return to the board has no slide to wait for, so the tab is filled at once and only the
  // tutorial check is delayed. A first opening fills it after 0.21 seconds and checks the tutorial
  // right afterwards.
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
  // Ends any movement still running on the panel, which would otherwise mix with the exit. A panel
  // 400 wide then fades while it moves 600 to the right.
  detail.stopAllActions();
  detail.runAction(
      act::spawn(act::fadeOut(kSlideTime), act::moveBy(kSlideTime, {detail.contentSize().width * 1.5f, 0})));
}

void TaskLayer::onExit() {
  model().destoryInstance();
  m_activeness.send();
}

void TaskLayer::onCleanup() {
  // The hub scene may not exist at this point, and then there is no notice to add.
  if (IndexScene* hub = IndexScene::getLayer()) hub->addOpenLevelNotic();
}

// --- Tabs and rows

void TaskLayer::chooseTab(TaskKind chosen) {
  // A tap on the open tab changes nothing, so its selected row stays selected.
  if (chosen == kind()) return;
  // Going from FindTreasure to Copy leaves FindTreasure in m_lastTaskIndex and Copy in
  // m_curTaskIndex.
  m_lastTaskIndex = std::exchange(m_curTaskIndex, chosen);
  m_tabGroup.select(static_cast<int>(chosen));
  m_ifDetailInfoAnimation = true;
  showTab();
}

void TaskLayer::showTab() {
  // Main line tasks have no daily count, so neither the tip nor the button for buying more times
  // applies to them.
  if (kind() == MainLine) {
    if (m_everyDayTaskTip) m_everyDayTaskTip->removeFromParent();
    get("buytimes_Button").setVisible(false);
  } else {
    updateEveryDayTip(model().getTaskTimesByType(kind()));
  }
  for (auto& [each, entry] : m_tabs) entry.list->setVisible(each == kind());
  // Reading the flag also clears it, so one mark leads to one build. buildRows selects the first
  // row itself; a tab that keeps its rows needs that done here.
  if (std::exchange(tab(kind()).rebuild, false)) {
    buildRows();
  } else {
    after(0, [this] { selectFirstRow(); });
  }
}
void TaskLayer::updateEveryDayTip(int count) {
  // The tip is made anew for each count, so the old one must go first or the two would overlap. A
  // count of 3 on the daily tab reads 今日还可完成每日任务3次, with the 3 in green.
  if (m_everyDayTaskTip) m_everyDayTaskTip->removeFromParent();
  const Paragraph runs{
      {"今日还可完成"}, {tab(kind()).name}, {std::to_string(count), TextColor::green}, {"次"}};
  m_everyDayTaskTip =
      &get("tip_Node").addChild(RichTextWidget::createEffectList(kTipBox, runs, kWhite, kTipFont));
  get("buytimes_Button").setVisible(true);
}
// --- The tutorial

void TaskLayer::checkGuide() {
  // Step 5 of OPEN_TASK belongs to detailGuideHook, so the reward tutorial does not start on top
  // of it.
  if (GuideConfig::isAt(Guide::OPEN_TASK, 5)) return;
  if (GuideStep::isOpen(Guide::GET_AWARD_AFTER_FINISH_TASK) && !model().getTaskByType(kind()).done.empty()) {
    NoticLayerWidgetMgr::getInstance().setIfNewGuideShowNow(true);
    GuideConfig::start(Guide::GET_AWARD_AFTER_FINISH_TASK);
  }
}

void TaskLayer::detailGuideHook() {
  if (!GuideConfig::isAt(Guide::OPEN_TASK, 5) || GuideStep::isDone(Guide::OPEN_TASK)) return;
  // With a reward ready to claim, step 5 is released so that the tutorial can go on. Otherwise the
  // whole guide is reported done, and the callback also marks the battle guide done and removes
  // the guide layer.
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
