// The army screen's lists of members and of requests to join, and what the commander does with them.

#include <fmt/core.h>

#include "core/request/socketInit.h"
#include "engine/widget/Widgets.h"
#include "screens/army/ArmyLayer.h"
#include "screens/army/ArmyLayerHelper.h"
#include "screens/army/ArmyPages.h"
#include "ui/effects/PvpLayerHelper.h"
#include "ui/screen/CostCheck.h"

namespace dusk {
namespace {

constexpr int kCells = armyPages::kRowsPerPage;
// Post names by place in the member list; every later place is a soldier.
constexpr const char* kPostTags[] = {"司令", "军长", "师长", "旅长", "团长", "营长", "连长", "排长"};

// `place` counts from 1 and must not be lower: place 1 gives `kPostTags[0]`, place 8 the last tag,
// and place 9 is already a soldier.
std::string postTag(int place) { return place <= 8 ? kPostTags[place - 1] : "士兵"; }

}  // namespace

// Fills the six cells from `m_members` for the current page. With `reveal` the rows also play
// their entrance; `expel` passes false to redraw in place after a change.
void ArmyLayer::drawMembers(bool reveal) {
  Widget& panel = get("MemberBg_Image");
  // Actions left on the panel from an earlier draw would otherwise go on over cells that now show
  // other members.
  panel.stopAllActions();
  armyPages::setButtons(get<Button>("left_Button"), get<Button>("right_Button"), m_memberPage, m_memberPages);
  panel.get<Text>("pgaeIndexNum_Text").setNumber(m_memberPage);
  for (int k = 1; k <= kCells; ++k) {
    // Cells count from 1 on the page, members from 1 over the whole list: on page 2, cell 3 holds
    // member 1 * 6 + 3 = 9.
    const int index = (m_memberPage - 1) * kCells + k;
    auto& cell = panel.get<ImageView>(fmt::format("cell{}_Image", k));
    // Cells past the end of the list are hidden. With 8 members, page 2 shows cells 1 and 2 and
    // hides the other four.
    cell.setVisible(index <= std::ssize(m_members));
    if (!cell.isVisible()) continue;
    const ArmyMemberRow& member = m_members[static_cast<std::size_t>(index - 1)];
    cell.get<Text>("name_Text").setText(member.Name);
    cell.get<Text>("post_Text").setText(postTag(index));
    cell.get<Text>("lv_Text").setNumber(member.Level);
    cell.get<Text>("milPower_Text").setNumber(member.Capa);
    cell.get<Text>("donate_Text").setNumber(member.Gx.value_or(0));
    auto& expelButton = cell.get<Button>("delete_Button");
    expelButton.setZoomScale(-0.05f);
    expelButton.setTag(index);
    // The first place in the list is the commander's, so that row never offers the button, not
    // even to him.
    const bool mayExpel = m_isCommander && index != 1;
    expelButton.setVisible(mayExpel);
    // The handler is set on each draw, because the same cell stands for another member on another
    // page.
    expelButton.onTap([this, index] { expel(index); });
    if (!reveal) continue;
    PvpLayerHelper::createRankEffect(
        panel, {.cell = &cell,
                .index = k,
                .fadeNodes = {&cell.get("name_Text"), &cell.get("post_Text"), &cell.get("lv_Text"),
                              &cell.get("milPower_Text"), &cell.get("donate_Text")},
                .buttons = {&expelButton},
                .onButtonShown = [this, index](Node& button) {
                  // The effect brings the button in later, so its visibility is settled again at
                  // that moment; otherwise the first row could end up with one.
                  button.setVisible(m_army.DutyId == 1 && index != 1);
                }});
  }
}

// Works as `drawMembers` does, with its own page number and buttons. Others than the commander see
// the requests but neither button.
void ArmyLayer::drawRequests(bool reveal) {
  Widget& panel = get("RequestBg_Image");
  panel.stopAllActions();
  armyPages::setButtons(get<Button>("requestLeft_Button"), get<Button>("requestRight_Button"), m_requestPage,
                        m_requestPages);
  panel.get<Text>("pgaeIndexNum_Text").setNumber(m_requestPage);
  panel.get("noRequest_Text").setVisible(m_requests.empty());
  for (int k = 1; k <= kCells; ++k) {
    const int index = (m_requestPage - 1) * kCells + k;
    auto& cell = panel.get<ImageView>(fmt::format("cell{}_Image", k));
    cell.setVisible(index <= std::ssize(m_requests));
    if (!cell.isVisible()) continue;
    const ArmyMemberRow& asker = m_requests[static_cast<std::size_t>(index - 1)];
    cell.get<Text>("name_Text").setText(asker.Name);
    cell.get<Text>("lv_Text").setNumber(asker.Level);
    cell.get<Text>("milPower_Text").setNumber(asker.Capa);
    auto& accept = cell.get<Button>("accept_Button");
    auto& refuse = cell.get<Button>("refuse_Button");
    for (Button* button : {&accept, &refuse}) {
      button->setZoomScale(-0.05f);
      button->setTag(index);
      button->setVisible(m_isCommander);
    }
    // `this->` is needed: the local buttons `accept` and `refuse` hide the methods of the same
    // names.
    accept.onTap([this, index] { this->accept(index); });
    refuse.onTap([this, index] { this->refuse(index); });
    if (!reveal) continue;
    PvpLayerHelper::createRankEffect(
        panel, {.cell = &cell,
                .index = k,
                .fadeNodes = {&cell.get("name_Text"), &cell.get("lv_Text"), &cell.get("milPower_Text")},
                .buttons = {&accept, &refuse}});
  }
}

// The member is remembered by uid, not by index: the list may have changed when the reply comes,
// and the index could then point at someone else.
void ArmyLayer::expel(int index) {
  const int uid = m_members.at(static_cast<std::size_t>(index - 1)).Uid;
  socketInit::create(ExpelArmyMember{uid}, *this, {.view = [this, uid](const EmptyReply&) {
                       std::erase_if(m_members, [uid](const ArmyMemberRow& row) { return row.Uid == uid; });
                       // The head count is taken from the list after the removal, so the two agree
                       // again; `accept` compares this count with the cap.
                       m_army.Num = static_cast<int>(m_members.size());
                       drawMembers(false);
                     }});
}

void ArmyLayer::accept(int index) {
  // An army that has just reached its cap is full too, so the comparison includes equality.
  if (m_army.Num >= ArmyLayerHelper::capOf(m_army.Level)) return showError(ErrorCode::OwnArmyFull);
  // A copy, not a reference: the row is erased from `m_requests` in the reply, and its data is
  // still needed to build the new member.
  const ArmyMemberRow asker = m_requests.at(static_cast<std::size_t>(index - 1));
  socketInit::create(AcceptArmyRequest{asker.Uid}, *this, {.view = [this, asker](const EmptyReply&) {
                       std::erase_if(m_requests,
                                     [&](const ArmyMemberRow& row) { return row.Uid == asker.Uid; });
                       ArmyMemberRow member = asker;
                       // A newcomer starts with no contribution, whatever the request row held.
                       member.Gx = 0;
                       // Added at the end, so the newcomer takes the last place, and `postTag`
                       // derives his post from that place.
                       m_members.push_back(member);
                       ++m_army.Num;
                       drawRequests(false);
                     }});
}

}  // namespace dusk
