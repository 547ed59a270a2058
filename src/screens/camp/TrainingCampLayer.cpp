// The training camp's shell: its panels, buttons and tabs. The lists are in CampLists.cpp, the trainings in
// CampTasks.cpp.

#include "screens/camp/TrainingCampLayer.h"

#include <fmt/core.h>

#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "hub/navigation/NavigationMgr.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Camp.h"

namespace dusk {
namespace {

using Parser = TrainingCampDataParser;
// The same constant decides how many ranking cells the constructor hides, through rowsPerPage(),
// so the pager and the layout agree on the page size.
constexpr int kRankingRows = Parser::CELL_NUM_PER_PAGE_FOR_FIND_TEACHER_OR_REQUEST;

// By `HANDLE_TYPE`, from 1.
const std::vector<TabGroup::Tab>& tabs() {
  static const std::vector<TabGroup::Tab> all{
      {Parser::FIND_TEACHER, "FindTeacher_Image", "FindTeacherBg_Image", "text_Image",
       "Text_FindTeacherLight_trainingCampLayer.png", "Text_FindTeacherDark_trainingCampLayer.png"},
      {Parser::RELATIONSHIP, "Relationship_Image", "relationShipBg_Image", "text_Image",
       "Text_RelationShipLight_trainingCampLayer.png", "Text_RelationShipDark_trainingCampLayer.png"},
      {Parser::TASK, "Task_Image", "taskBg_Panel", "text_Image", "Text_taskLight_trainingCampLayer.png",
       "Text_taskDart_trainingCampLayer.png"},
      {Parser::REQUEST, "requestList_Image", "RequestListBg_Image", "text_Image",
       "Text_RequestListLight_trainingCampLayer.png", "Text_RequestListDark_trainingCampLayer.png"}};
  return all;
}

}  // namespace

TrainingCampLayer::TrainingCampLayer(const GetInstructors::Reply& reply)
    : FeatureScreen(FullScreen{.name = "TrainingCampLayer",
                               .layout = "TrainingCampLayer.csb",
                               .title = "Pic_title_trainingCampLayer.png",
                               .panels = {{"up_Image", Side::Top},
                                          {"FindTeacherBg_Image", Side::Bottom},
                                          {"relationShipBg_Image", Side::Bottom},
                                          {"RequestListBg_Image", Side::Bottom},
                                          {"content_ListView", Side::Left},
                                          {"right_Panel", Side::Right}},
                               .sheets = {"interface/actionFile/rankEffectSheet.plist"},
                               .slidesIn = false}) {
  // The ranking's first rows come with the reply that opens the screen, so the pager already has
  // rows to count when it starts.
  m_data.parserTeacherInfoArray(reply.List);
  // A reply without a state is taken as that of a player who may apply, which leaves the
  // relationship and trainings tabs hidden from a trainee.
  m_data.setUserState(reply.UserState.value_or(camp::kMayApply));
  m_ifTeacher = PlayMgr::getInstance().getPlayerLv() >= camp::kInstructorLevel;

  for (const char* name : {"openTask_Button", "doubleAward_Button", "remind_Button", "accept_Button",
                           "abandon_Button", "go_Button", "getAward_Button"}) {
    get("right_Panel").get<Button>(name).setZoomScale(-0.05f);
  }
  // The two sides of the trainings' right panel.
  for (const char* name : {"openTask_Button", "doubleAward_Button", "teacherTip_Text", "expName_Image",
                           "coinName_Image", "propBg_Image", "studentContentBg_Image", "studentAwardBg_Image",
                           "expNum_AtlasLabel", "coinNum_AtlasLabel", "propNum_AtlasLabel"})
    m_taskRightTeacherList.emplace_back(&get("right_Panel").get(name));
  // Every widget that showTraineeSide() can show must be in this list, as the one above must hold
  // those of showInstructorSide(). One left out would stay on screen when another training or role
  // is drawn.
  for (const char* name :
       {"studentReward_Panel", "studentTip_Text", "expNum_Text", "coinNum_Text", "propNum_Text", "goods_Text",
        "accept_Button", "abandon_Button", "go_Button", "getAward_Button", "remind_Button",
        "teacherContentBg_Image", "teacherAwardBg_Image"})
    m_taskRightStudentList.emplace_back(&get("right_Panel").get(name));
  for (int cell = 1; cell <= 5; ++cell)
    m_taskRightStudentList.emplace_back(&get("right_Panel").get(fmt::format("goodsCell{}_Image", cell)));

  Widget& rightPanel = get("right_Panel");
  rightPanel.get<Button>("openTask_Button").onTap([this] { openTask(); });
  rightPanel.get<Button>("doubleAward_Button").onTap([this] { doubleTask(); });
  rightPanel.get<Button>("remind_Button").onTap([this] { remind(); });
  rightPanel.get<Button>("accept_Button").onTap([this] { accept(); });
  rightPanel.get<Button>("abandon_Button").onTap([this] { abandon(); });
  rightPanel.get<Button>("getAward_Button").onTap([this] { claim(); });
  rightPanel.get<Button>("go_Button").onTap([] {
    NavigationMgr::getInstance().jumpToLayer(FuncType::Point);
  });

  // All panels start hidden, and showCurrentPanel() later shows the one of the selected tab.
  for (const TabGroup::Tab& tab : tabs()) {
    Widget& panel = get(tab.panel);
    panel.setVisible(false);
    // The trainings have no fixed cells to hide; their rows are cloned from a model when the list
    // is built.
    if (tab.id == Parser::TASK) continue;
    // That is cells 1 to 6 for the relationship and 1 to 5 for the ranking and the requests.
    for (int cell = 1; cell <= Parser::rowsPerPage(tab.id); ++cell)
      panel.get(fmt::format("cell{}_Image", cell)).setVisible(false);
  }
  // Must follow the filling of the two lists, since it hides only what they hold.
  hideRightSide();
  get("taskModelCell_Panel").setVisible(false);

  Widget& ranking = get("FindTeacherBg_Image");
  // The hooks read the parser and the screen at the time they are called, so rows fetched later
  // are counted without telling the pager. The pager is made here but started only by the first
  // loadTab() on the ranking.
  m_ranking.emplace(
      ranking.get<Button>("left_Button"), ranking.get<Button>("right_Button"),
      ranking.get<Text>("pgaeIndexNum_Text"),
      RankPager::Hooks{.loaded = [this] { return static_cast<int>(m_data.getTeacherInfoArray().size()); },
                       .draw = [this](int page) { drawRanking(page); },
                       .fetch = [this](int start, int end,
                                       std::function<void(bool)> done) { fetchRanking(start, end, done); },
                       .stopReveals = [this] { get("FindTeacherBg_Image").stopAllActions(); },
                       .emptyIsLast = true},
      kRankingRows, camp::kRowsPerFetch);
  // The ranking's arrows went to its pager above. These two lists turn their pages through
  // turnListPage(), one step back or forward.
  for (const int tab : {Parser::RELATIONSHIP, Parser::REQUEST}) {
    Widget& panel = panelOf(tab);
    panel.get<Button>("left_Button").onTap([this, tab] { turnListPage(tab, -1); });
    panel.get<Button>("right_Button").onTap([this, tab] { turnListPage(tab, 1); });
  }
}

void TrainingCampLayer::onEnter() {
  FeatureScreen::onEnter();
  // Makes the setup run once. If the screen is entered again, the chosen tab, its page and the
  // loaded lists stay as they were.
  if (m_tabs) return;
  m_tabs.emplace(
      layout().root(), tabs(), [this](int id) { switchTab(id); },
      TabGroup::Look{.light = "Pic_btnLight_common.png",
                     .dark = "Pic_btnDark_common.png",
                     .lightSize = Size{124, 68},
                     .darkSize = Size{124, 53}});
  m_tabs->select(m_curHandleType);
  // Both panels must be set before loadTab(), which shows the current one through
  // showCurrentPanel(). They are the same at first, as there is no earlier tab to leave.
  m_curPanel = &panelOf(m_curHandleType);
  m_lastPanel = m_curPanel;
  setTabVisibility();
  loadTab();
}

void TrainingCampLayer::onClosing() {
  get("taskBg_Image").setOpacity(0);
  for (Node* item : get<ListView>("content_ListView").items()) item->runAction(act::fadeOut(kSlideTime));
}

// --- Tabs

Widget& TrainingCampLayer::panelOf(int tab) const {
  return get(tabs().at(static_cast<std::size_t>(tab - 1)).panel);
}

void TrainingCampLayer::setTabVisibility() {
  // An instructor sees all four tabs. A trainee with an instructor sees the ranking, the
  // relationship and the trainings, and one without sees only the ranking.
  const bool hasInstructor = m_data.getUserState() == camp::kHasInstructor;
  get("requestList_Image").setVisible(m_ifTeacher);
  get("Relationship_Image").setVisible(m_ifTeacher || hasInstructor);
  get("Task_Image").setVisible(m_ifTeacher || hasInstructor);
}

void TrainingCampLayer::switchTab(int tab) {
  // A tap on the lit tab stops here; otherwise the last and the current panel would become the
  // same and the tab would load again for nothing.
  if (tab == m_curHandleType) return;
  m_lastHandleType = m_curHandleType;
  m_curHandleType = tab;
  // Has to come before the next line, or the panel being left would be forgotten and never hidden.
  m_lastPanel = m_curPanel;
  m_curPanel = &panelOf(tab);
  m_tabs->select(tab);
  loadTab();
}

void TrainingCampLayer::showCurrentPanel() {
  // Hiding comes first: on entering the screen both handles name the same panel, and the other
  // order would leave it hidden.
  if (m_lastPanel) m_lastPanel->setVisible(false);
  if (m_curPanel) m_curPanel->setVisible(true);
}

void TrainingCampLayer::loadTab() {
  switch (m_curHandleType) {
    case Parser::FIND_TEACHER:
      showCurrentPanel();
      // Only the first visit starts the ranking from the beginning; later ones find it at the page
      // where it was left. becomeInstructor() raises the flag again.
      if (std::exchange(m_ifFirstEnterFindTeacher, false)) m_ranking->restart();
      return;
    case Parser::RELATIONSHIP: return loadRelationship();
    // loadTasks() shows the panel itself, so nothing needs to be shown here.
    case Parser::TASK: return loadTasks();
    case Parser::REQUEST: return loadRequests();
    default: return;
  }
}

}  // namespace dusk
