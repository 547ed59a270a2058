/*
 * Pages through a growing list of armies and draws it into six reusable cells. Rows come in
 * through `add`, `showPage` draws one page, and `goNext` asks the server for more once the rows
 * held do not cover the next page. Indices count from 1 over all the rows, cells from 1 to 6 on
 * the page. Rows are only appended, never removed or reordered, so an index held by a button or a
 * pending reply keeps naming the same army.
 */
#include "screens/army/ArmyRanking.h"

#include <fmt/core.h>

#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "engine/widget/Widgets.h"
#include "screens/army/ArmyLayerHelper.h"
#include "screens/army/ArmyPages.h"
#include "ui/controls/RankPager.h"
#include "ui/effects/PvpLayerHelper.h"
#include "ui/text/TextRun.h"

namespace dusk {
namespace {

constexpr const char* kNoMoreRows = "该列表没有数据了";
constexpr float kCapGap = 20;

}  // namespace

// The handlers capture `this`, so the object must stay where it was built. The panel and buttons
// are borrowed from the screen and must be set, as they are used without a check.
ArmyRanking::ArmyRanking(Spec spec) : m_spec(std::move(spec)) {
  m_spec.previous->onTap([this] { goPrevious(); });
  m_spec.next->onTap([this] { goNext(); });
  // Cells stay hidden until `showPage` fills them, so the layout's sample content is not seen.
  for (int cell = 1; cell <= kRowsPerPage; ++cell)
    m_spec.panel->get(fmt::format("cell{}_Image", cell)).setVisible(false);
}

bool ArmyRanking::add(const std::vector<ArmyListRow>& rows) {
  if (rows.empty()) {
    GameMgr::showAlertBar(kNoMoreRows);
    return false;
  }
  m_rows.insert(m_rows.end(), rows.begin(), rows.end());
  return true;
}

bool ArmyRanking::checkIfNeedRequestRankData(int page) const {
  return RankPager::needsRows(page, static_cast<int>(m_rows.size()), kRowsPerPage);
}

void ArmyRanking::showPage(int page) {
  m_page = page;
  m_spec.panel->stopAllActions();
  // This must come before the check below: it opens the next button on each page, and the check
  // then closes it where the list is known to end.
  setButtons();
  for (int cell = 1; cell <= kRowsPerPage; ++cell) drawRow(cell, (page - 1) * kRowsPerPage + cell);
  // A loaded count that is a multiple of a page leaves next open: more may wait on the server.
  const int loaded = static_cast<int>(m_rows.size());
  // With 32 rows, page 6 reaches 36 and 32 leaves a remainder of 2, so next is closed. With 30
  // rows, page 5 is full and next stays open.
  if (page * kRowsPerPage >= loaded && (loaded % kRowsPerPage != 0 || loaded == 0)) disableNext();
}

void ArmyRanking::markApplied(int index) {
  m_rows.at(static_cast<std::size_t>(index - 1)).State = 1;
  // The reply may come after the page was turned. Index 8 is cell 2 while page 2 shows, but works
  // out as cell 8 on page 1: then only the row's state changes, and `drawRow` shows it when its
  // page is drawn.
  const int cell = index - (m_page - 1) * kRowsPerPage;
  if (cell >= 1 && cell <= kRowsPerPage) {
    m_spec.panel->get(fmt::format("cell{}_Image", cell))
        .get<Button>("request_Button")
        .get<Text>("name_Text")
        .setText("已申请");
  }
}

void ArmyRanking::goPrevious() {
  if (m_page > 1) showPage(m_page - 1);
}

// Turns the page at once when the rows are held, otherwise after the fetch. The reply turns from
// the page shown at that time.
void ArmyRanking::goNext() {
  if (!checkIfNeedRequestRankData(m_page + 1)) return showPage(m_page + 1);
  GetArmyRanking request{.Skip = static_cast<int>(m_rows.size()) + 1, .Limit = army::kRowsPerFetch};
  socketInit::create(request, *m_spec.panel, {.view = [this](const GetArmyRanking::Reply& reply) {
                       if (add(reply.List)) {
                         showPage(m_page + 1);
                       } else {
                         // The server has no more rows: the page stays as it is and next is
                         // closed, after the notice that `add` has given.
                         disableNext();
                       }
                     }});
}

// `cell` is the place on the page, from 1 to 6, and `index` the place in the ranking. An index
// past the rows held hides the cell.
void ArmyRanking::drawRow(int cell, int index) {
  auto& row = m_spec.panel->get<ImageView>(fmt::format("cell{}_Image", cell));
  row.stopAllActions();
  if (index > std::ssize(m_rows)) {
    row.setVisible(false);
    return;
  }
  ArmyListRow& army = m_rows[static_cast<std::size_t>(index - 1)];
  auto& medal = row.get<ImageView>("rankNum_Image");
  auto& number = row.get<AtlasText>("rankNum_AtlasLabel");
  // `cell == index` holds on page 1 only, so the medals go to its first three rows. Each other row
  // shows its number in the medal's place.
  const bool hasMedal = cell == index && index <= 3;
  medal.setVisible(hasMedal);
  number.setVisible(!hasMedal);
  if (hasMedal) medal.setImage(PvpLayerHelper::medalImage(index));
  number.setText(std::to_string(army.Rank.value_or(index)));
  row.get<Text>("name_Text").setText(army.Name);
  row.get<Text>("job_Text").setText(army.Commander);
  row.get<Text>("lv_Text").setNumber(army.Level);
  auto& count = row.get<Text>("num_Text");
  count.setNumber(army.Num);
  // Coloured like a price: a free place counts as affordable, a full army as not.
  count.setTextColor(TextColor::ofCost(army.Num < ArmyLayerHelper::capOf(army.Level)));
  auto& cap = count.get<Text>("maxNum_Text");
  cap.setText(fmt::format("/{}", ArmyLayerHelper::capOf(army.Level)));
  cap.setAnchor({0, 0.5f});
  // The cap is a child of the count and stands to the right of it. The count's width depends on
  // its digits, so this has to follow `setNumber`.
  cap.setPosition(count.contentSize().width + kCapGap, count.contentSize().height / 2);
  army.Rank = index;

  std::vector<Node*> buttons;
  // `find`, not `get`, since a panel may lack this button; the row is then drawn without it.
  auto* apply = row.find<Button>("request_Button");
  if (apply) {
    apply->setVisible(m_spec.withApply);
    if (m_spec.withApply) {
      apply->setZoomScale(-0.05f);
      apply->setTag(index);
      apply->get<Text>("name_Text").setText(army.State == 0 ? "申请加入" : "已申请");
      apply->onTap([this, index] { m_spec.onApply(index); });
      buttons.push_back(apply);
    }
  }
  // The effect gets whichever of medal and number is visible, and rank 0 for a row without a
  // medal.
  PvpLayerHelper::createRankEffect(*m_spec.panel, {.cell = &row,
                                                   .index = cell,
                                                   .rank = hasMedal ? index : 0,
                                                   .medal = hasMedal ? static_cast<Node*>(&medal) : &number,
                                                   .fadeNodes = {&row.get("name_Text"), &row.get("job_Text"),
                                                                 &row.get("lv_Text"), &cap, &count},
                                                   .buttons = buttons});
}

void ArmyRanking::setButtons() const {
  // The end of the list is not known here, so one page more than the current one is assumed. That
  // always opens next, and `showPage` or `goNext` closes it again.
  armyPages::setButtons(*m_spec.previous, *m_spec.next, m_page, m_page + 1);
  m_spec.panel->get<Text>("pgaeIndexNum_Text").setNumber(m_page);
}

void ArmyRanking::disableNext() const { armyPages::enable(*m_spec.next, false); }

}  // namespace dusk
