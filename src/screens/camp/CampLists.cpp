// The camp's three lists: the ranking of instructors, the relationship (the player's instructor, or his
// trainees) and the requests of would-be trainees.

#include <fmt/core.h>

#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Tables.h"
#include "engine/widget/Widgets.h"
#include "rules/formulas/Camp.h"
#include "screens/camp/TrainingCampLayer.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/effects/PvpLayerHelper.h"
#include "ui/text/TextRun.h"

namespace dusk {
namespace {

using Parser = TrainingCampDataParser;
// The ranking and the requests share this page size; the relationship list has its own.
constexpr int kRankingRows = Parser::CELL_NUM_PER_PAGE_FOR_FIND_TEACHER_OR_REQUEST;
constexpr int kRelationRows = Parser::CELL_NUM_PER_PAGE_FOR_RELATIONSHIP;
constexpr float kCapGap = 15;

// Fills what every list shares, and answers the node of the place that the reveal shows.
Node& drawPerson(ImageView& cell, int k, int index, std::optional<int> rank, const std::string& name,
                 int level, int power) {
  // Cells are reused from page to page, so a reveal still running on this one has to end before
  // the new values go in.
  cell.stopAllActions();
  cell.setVisible(true);
  auto& medal = cell.get<ImageView>("rankNum_Image");
  auto& number = cell.get<AtlasText>("rankNum_AtlasLabel");
  // index equals k only on the first page, so medals go to the first three rows of the whole list,
  // not of each page.
  const bool hasMedal = k <= 3 && index == k;
  medal.setVisible(hasMedal);
  number.setVisible(!hasMedal);
  if (hasMedal) medal.setImage(PvpLayerHelper::medalImage(index));
  // The rank from the server goes before the place in the list, which stands in when no rank came.
  number.setText(std::to_string(rank.value_or(index)));
  cell.get<Text>("name_Text").setText(name);
  cell.get<Text>("Level_Text").setNumber(level);
  cell.get<Text>("milPower_Text").setNumber(power);
  if (hasMedal) return medal;
  return number;
}

Button& rowButton(ImageView& cell, const char* name, int index) {
  auto& button = cell.get<Button>(name);
  button.setZoomScale(-0.05f);
  // The tag is the index in the whole list, counted from 1, not the cell on the page.
  button.setTag(index);
  return button;
}

}  // namespace

// --- The ranking

void TrainingCampLayer::fetchRanking(int start, int end, std::function<void(bool)> done) {
  // `done` is copied into the handler because the reply comes after this method has returned. It
  // receives the parser's answer about the rows, and it is not called from here if no reply
  // arrives.
  socketInit::create(GetInstructors{.Start = start, .End = end}, *this,
                     {.view = [this, done](const GetInstructors::Reply& reply) {
                       done(m_data.parserTeacherInfoArray(reply.List));
                     }});
}

void TrainingCampLayer::drawRanking(int page) {
  Widget& panel = get("FindTeacherBg_Image");
  const auto& rows = m_data.getTeacherInfoArray();
  for (int k = 1; k <= kRankingRows; ++k) {
    // Pages and cells count from 1: cell 1 of page 1 is index 1, and cell 1 of page 2 is index
    // kRankingRows + 1. The vector counts from 0, hence the index - 1 below.
    const int index = (page - 1) * kRankingRows + k;
    auto& cell = panel.get<ImageView>(fmt::format("cell{}_Image", k));
    // A last page that is not full hides its remaining cells, which may still show rows of another
    // page.
    if (index > std::ssize(rows)) {
      cell.setVisible(false);
      continue;
    }
    const InstructorRow& row = rows[static_cast<std::size_t>(index - 1)];
    Node& place = drawPerson(cell, k, index, row.Rank, row.Name, row.Level, row.MilPower);
    cell.get<Text>("trainNum_Text").setNumber(row.TrainNum);
    const int capacity = traineeCapacity(tables(), row.Level);
    auto& count = cell.get<Text>("menbernum_Text");
    count.setNumber(row.StudentNum);
    // The flag says whether a place is free: true at 4 of 5 trainees, false at 5 of 5.
    count.setTextColor(TextColor::ofCost(row.StudentNum < capacity));
    auto& cap = count.get<Text>("maxNum_Text");
    cap.setText(fmt::format("/{}", capacity));
    cap.setAnchor({0, 0.5f});
    // The cap is a child of the count, so its position is relative to it. The count's text must be
    // set before its width is read: at a width of 40 the cap starts at 55.
    cap.setPosition({count.contentSize().width + kCapGap, count.contentSize().height / 2});
    auto& applyButton = rowButton(cell, "findTeacher_Button", index);
    // An instructor cannot apply to another one, so he sees no button.
    applyButton.setVisible(!m_ifTeacher);
    applyButton.onTap([this, index] { apply(index); });
    // The rule for the button is given again in onButtonShown, so that the reveal does not bring
    // up a button that an instructor must not see. It reads m_ifTeacher at that moment, not when
    // the row was drawn.
    PvpLayerHelper::createRankEffect(
        panel, {.cell = &cell,
                .index = k,
                .rank = row.Rank.value_or(index),
                .medal = &place,
                .fadeNodes = {&cell.get("name_Text"), &cell.get("Level_Text"), &cell.get("milPower_Text"),
                              &cell.get("trainNum_Text"), &count, &cap},
                .buttons = {&applyButton},
                .onButtonShown = [this](Node& button) { button.setVisible(!m_ifTeacher); }});
  }
}

void TrainingCampLayer::apply(int index) {
  const auto& rows = m_data.getTeacherInfoArray();
  // The tap comes later than the drawing, and the rows may have been replaced since, so the index
  // is checked against the present list.
  if (index < 1 || index > std::ssize(rows)) return;
  // These two states are answered with an alert on the spot, and no request is sent.
  switch (m_data.getUserState()) {
    case camp::kBrokeRecently: return GameMgr::showAlertBar("您24小时之内不能拜师！");
    case camp::kHasInstructor: return GameMgr::showAlertBar("您已经有教官了，不能再拜师！");
    default: break;
  }
  // The page is kept from the time of the tap, because the player may turn it before the reply
  // comes.
  const int page = m_ranking->page();
  socketInit::create(ApplyToInstructor{rows[static_cast<std::size_t>(index - 1)].Uid}, *this,
                     {.view = [this, index, page](const EmptyReply&) {
                       // Turns the index back into a cell: if a page had 10 rows, index 23 on page
                       // 3 would give k = 3. The button is hidden only while that page is still
                       // shown, as the same cell on another page belongs to someone else.
                       const int k = index - (page - 1) * kRankingRows;
                       if (page == m_ranking->page() && k >= 1 && k <= kRankingRows)
                         get("FindTeacherBg_Image")
                             .get(fmt::format("cell{}_Image", k))
                             .get("findTeacher_Button")
                             .setVisible(false);
                       GameMgr::showAlertBar("已对该教官发出拜师申请，请等待教官的接收！");
                     }});
}

// --- The relationship and the requests

std::vector<TraineeRow>& TrainingCampLayer::relationRows() {
  // The answer refers to the model's own rows, so callers see later deletions. Which list it is
  // follows from the player's role.
  return m_ifTeacher ? m_data.getMyStudentArray() : m_data.getMyTeacherArray();
}

void TrainingCampLayer::loadRelationship() {
  Widget& panel = get("relationShipBg_Image");
  if (m_ifTeacher) {
    // The old rows and their reveal go away before the panel is shown, so nothing outdated can be
    // seen or tapped while the reply is on its way.
    panel.stopAllActions();
    for (int cell = 1; cell <= kRelationRows; ++cell)
      panel.get(fmt::format("cell{}_Image", cell)).setVisible(false);
    showCurrentPanel();
    socketInit::create(GetTrainees{}, *this, {.view = [this](const TraineeList& reply) {
                         // The rows have to be stored first, since setListPaging and fillList both
                         // count them. The page goes back to 1 because the new list may be shorter
                         // than the old one.
                         m_data.parserMyStudentArray(reply.List);
                         m_curRelationShipPage = 1;
                         setListPaging(Parser::RELATIONSHIP);
                         fillList(Parser::RELATIONSHIP, true);
                       }});
    return;
  }
  showCurrentPanel();
  // An instructor's trainees are fetched on each visit, but the player's own instructor only while
  // this flag is set. It is cleared when the request is sent, so coming back before the reply does
  // not send a second one.
  if (!std::exchange(m_ifFirstEnterRelationShip, false)) return;
  socketInit::create(GetMyInstructor{}, *this, {.view = [this](const GetMyInstructor::Reply& reply) {
                       m_data.parserMyTeacherArray(reply);
                       m_curRelationShipPage = 1;
                       setListPaging(Parser::RELATIONSHIP);
                       fillList(Parser::RELATIONSHIP, true);
                     }});
}

void TrainingCampLayer::loadRequests() {
  // Only an instructor receives requests, so for other players this does nothing.
  if (!m_ifTeacher) return;
  Widget& panel = get("RequestListBg_Image");
  panel.stopAllActions();
  for (int cell = 1; cell <= kRankingRows; ++cell)
    panel.get(fmt::format("cell{}_Image", cell)).setVisible(false);
  showCurrentPanel();
  // Until the reply has filled the list, the panel stays without rows; then the list starts again
  // at page 1.
  socketInit::create(GetTraineeRequests{}, *this, {.view = [this](const GetTraineeRequests::Reply& reply) {
                       m_data.parserRequestArray(reply.List);
                       m_curRequestPage = 1;
                       setListPaging(Parser::REQUEST);
                       fillList(Parser::REQUEST, true);
                     }});
}

int TrainingCampLayer::listRows(int tab) {
  return static_cast<int>(tab == Parser::RELATIONSHIP ? relationRows().size()
                                                      : m_data.getRequestArray().size());
}

void TrainingCampLayer::setListPaging(int tab) {
  Widget& panel = panelOf(tab);
  // Each tab keeps its own page, so turning one list leaves the other where it was.
  const int page = tab == Parser::RELATIONSHIP ? m_curRelationShipPage : m_curRequestPage;
  const Parser::Paging paging = Parser::listPaging(page, listRows(tab), Parser::rowsPerPage(tab));
  panel.get<Button>("left_Button").setAvailable(paging.previous);
  panel.get<Button>("right_Button").setAvailable(paging.next);
  panel.get<Text>("pgaeIndexNum_Text").setNumber(page);
}

void TrainingCampLayer::turnListPage(int tab, int step) {
  // A reference, so that the step below changes the member of the tab in question.
  int& page = tab == Parser::RELATIONSHIP ? m_curRelationShipPage : m_curRequestPage;
  const Parser::Paging paging = Parser::listPaging(page, listRows(tab), Parser::rowsPerPage(tab));
  // The limits are worked out anew from the present rows, so the page stays within the list
  // whatever state the buttons are in. They tell about the neighbouring page only, which is why
  // `step` has to be -1 or 1.
  if (!(step < 0 ? paging.previous : paging.next)) return;
  // The reveal of the old page must not run on over the cells of the new one.
  panelOf(tab).stopAllActions();
  page += step;
  setListPaging(tab);
  fillList(tab, true);
}

// With `reveal` the rows come in through the rank effect, as after loading or turning a page.
// Without it they stand in their final state at once, as after a row was deleted.
void TrainingCampLayer::fillList(int tab, bool reveal) {
  Widget& panel = panelOf(tab);
  const bool relation = tab == Parser::RELATIONSHIP;
  const int perPage = Parser::rowsPerPage(tab);
  const int page = relation ? m_curRelationShipPage : m_curRequestPage;
  const auto& rows = relation ? relationRows() : m_data.getRequestArray();
  panel.get("noRow_Text").setVisible(rows.empty());
  for (int k = 1; k <= perPage; ++k) {
    const int index = (page - 1) * perPage + k;
    auto& cell = panel.get<ImageView>(fmt::format("cell{}_Image", k));
    if (index > std::ssize(rows)) {
      cell.setVisible(false);
      continue;
    }
    const TraineeRow& row = rows[static_cast<std::size_t>(index - 1)];
    Node& place = drawPerson(cell, k, index, row.Rank, row.Name, row.Level, row.MilPower);
    // Collects the nodes that the reveal fades in. The relationship list adds its own label to
    // these.
    std::vector<Node*> fades{&cell.get("name_Text"), &cell.get("Level_Text"), &cell.get("milPower_Text")};
    std::vector<Node*> buttons;
    std::function<void(Node&)> onShown;
    if (relation) {
      auto& relationText = cell.get<Text>("relation_Text");
      relationText.setText(m_ifTeacher ? "学员" : "教官");
      fades.push_back(&relationText);
      auto& mark = cell.get("hadGradute_Image");
      auto& dismissButton = rowButton(cell, "delete_Button", index);
      auto& leaveButton = rowButton(cell, "change_Button", index);
      dismissButton.onTap([this, index] { dismiss(index); });
      leaveButton.onTap([this, index] { leaveInstructor(index); });
      // A missing State counts as 0, so the trainee has not graduated.
      const bool graduated = row.State.value_or(0) == 1;
      // Shows exactly one of the three: the mark for an instructor's graduated trainee, the
      // dismiss button for one still in training, the leave button for a player who is not an
      // instructor. `graduated` is copied, as the row may be gone by the time the reveal ends.
      const auto settle = [this, graduated, &mark, &dismissButton, &leaveButton] {
        mark.setVisible(m_ifTeacher && graduated);
        dismissButton.setVisible(m_ifTeacher && !graduated);
        leaveButton.setVisible(!m_ifTeacher);
      };
      // All three start hidden, so none can be seen or tapped before its row has come in.
      mark.setVisible(false);
      dismissButton.setVisible(false);
      leaveButton.setVisible(false);
      if (!reveal) settle();
      buttons = {&mark, &dismissButton, &leaveButton};
      // The node passed in does not matter: settle() sets all three each time, so being called for
      // each button gives the same result as one call.
      onShown = [settle](Node&) { settle(); };
    } else {
      auto& acceptButton = rowButton(cell, "accept_Button", index);
      auto& refuseButton = rowButton(cell, "delete_Button", index);
      // Both buttons apply to every request, so there is no choice to settle and onShown stays
      // empty.
      acceptButton.setVisible(true);
      refuseButton.setVisible(true);
      acceptButton.onTap([this, index] { answerRequest(index, true); });
      refuseButton.onTap([this, index] { answerRequest(index, false); });
      buttons = {&acceptButton, &refuseButton};
    }
    // drawPerson has already filled and shown the cell, so a plain redraw is complete here.
    if (!reveal) continue;
    PvpLayerHelper::createRankEffect(panel, {.cell = &cell,
                                             .index = k,
                                             .rank = row.Rank.value_or(index),
                                             .medal = &place,
                                             .fadeNodes = fades,
                                             .buttons = buttons,
                                             .onButtonShown = onShown});
  }
}

void TrainingCampLayer::dismiss(int index) {
  const auto& rows = m_data.getMyStudentArray();
  if (index < 1 || index > std::ssize(rows)) return;
  // The uid is taken now, since by the time of the reply another deletion may have moved the row
  // to a different index.
  const int uid = rows[static_cast<std::size_t>(index - 1)].Uid;
  socketInit::create(DismissTrainee{uid}, *this, {.view = [this, uid](const EmptyReply&) {
                       m_data.deleteMyStudentByUid(uid);
                       // Drawn without the reveal, so the rows after the deleted one just move up.
                       fillList(Parser::RELATIONSHIP, false);
                     }});
}

void TrainingCampLayer::leaveInstructor(int index) {
  const auto& rows = m_data.getMyTeacherArray();
  if (index < 1 || index > std::ssize(rows)) return;
  // A copy, because the dialog stays open after this method returns and the list may change under
  // it.
  const TraineeRow instructor = rows[static_cast<std::size_t>(index - 1)];
  NoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::LeaveInstructor,
      {{instructor.Name, kWhite}, {"断绝", TextColor::red}, {"24小时", TextColor::green}},
      {.onConfirm = [this, screen = Handle(this), uid = instructor.Uid] {
        // The dialog can outlast the camp screen, so the handle is tested before `this` is used.
        if (!screen) return;
        socketInit::create(LeaveInstructor{uid}, *this, {.view = [this](const EmptyReply&) {
                             m_data.deleteMyTeacher();
                             get("Relationship_Image").setVisible(false);
                             get("Task_Image").setVisible(false);
                             switchTab(Parser::FIND_TEACHER);
                             // From here on apply() answers with the alert about the 24 hours
                             // instead of sending a request.
                             m_data.setUserState(camp::kBrokeRecently);
                           }});
      }});
}

void TrainingCampLayer::answerRequest(int index, bool accept) {
  const auto& rows = m_data.getRequestArray();
  if (index < 1 || index > std::ssize(rows)) return;
  const int uid = rows[static_cast<std::size_t>(index - 1)].Uid;
  // Accepting and refusing share this handler, as either way the request leaves the list. It waits
  // for the reply, so the row stays as long as the server has not confirmed, and it finds the
  // request by uid, not by its place.
  const auto done = [this, uid](const EmptyReply&) {
    m_data.deleteRequestByUid(uid);
    fillList(Parser::REQUEST, false);
  };
  if (accept) {
    socketInit::create(AcceptTrainee{uid}, *this, {.view = done});
  } else {
    socketInit::create(RefuseTrainee{uid}, *this, {.view = done});
  }
}

}  // namespace dusk
