/*
 * Switches between the leaderboards and draws their pages from the rows held in `m_data`. Choosing
 * a kind sets `m_curType` first, then either shows the stored board at once or requests it and
 * shows it when the reply is in. The pager's hooks and the drawing methods all look up `m_curType`
 * when they run, so it has to be right before the pager is restarted. The kinds share three row
 * panels, and what a column holds and which one is green depends on the kind.
 */
#include "screens/ranklist/RankListLayer.h"

#include <array>

#include "core/request/socketInit.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "player/items/Vocabulary.h"
#include "ui/controls/RankRows.h"
#include "ui/effects/PvpLayerHelper.h"
#include "ui/text/TextRun.h"

namespace dusk {
namespace {

using enum RANKLIST_TYPE;

constexpr const char* kRevealSheet = "interface/actionFile/rankEffectSheet.plist";
constexpr const char* kNormalLook = "Pic_btnDark2_common.png";
constexpr const char* kCurrentLook = "Pic_redBtn_rankListLayer.png";
constexpr Size kKindButton{122, 50};
constexpr float kKindZoom = -0.05f;

// The row panel of each kind, and what kinds 9 to 11 put over their last column.
int panelNumberOf(RANKLIST_TYPE kind) {
  // Kinds 1 to 3 share panel 1, 4 to 8 panel 2 and the rest panel 3; so kind 8 gives 2 and kind 9
  // gives 3.
  const int number = static_cast<int>(kind);
  return number <= 3 ? 1 : number <= 8 ? 2 : 3;
}
// Null means the kind has no header of its own, and the caller then leaves the panel's text alone.
const char* headerOf(RANKLIST_TYPE kind) {
  switch (kind) {
    case RANK_ZOM_BOSS: return "击杀首领";
    case RANK_DIE: return "死亡次数";
    case RANK_PURGATORY: return "通关超难";
    default: return nullptr;
  }
}

}  // namespace

RankListLayer::RankListLayer(const GetLeaderboard::Reply& reply)
    : FeatureScreen(FullScreen{.name = "RankListLayer",
                               .layout = "rankingListLayer.csb",
                               .title = "Pic_rankTitle_rankListLayer.png",
                               .panels = {{"left_Panel", Side::Left}},
                               .sheets = {kRevealSheet}}) {
  // Stored under the kind that `m_curType` starts with, so the first page can be drawn without
  // another request. If the reply is empty nothing is stored, and coming back to this board later
  // asks for it again.
  m_data.parserRankDataByType(RANK_LV, reply);
  ListView& kinds = get<ListView>("rank_ListView");
  // The number is both the button's tag and, by the cast, its kind. The buttons in the layout must
  // therefore stand in the order of the enum's values, starting from 1.
  for (int number = 1; Node * item : kinds.items()) {
    auto& button = *static_cast<Button*>(item);
    button.setTag(number);
    button.setName("rank_Button");
    button.setZoomScale(kKindZoom);
    button.onTap([this, kind = static_cast<RANKLIST_TYPE>(number)] { changeKind(kind); });
    ++number;
  }
  m_kindPager.emplace(kinds, get<Button>("up_Button"), get<Button>("down_Button"));
  // One pager serves all the boards, since its hooks find the current board each time they are
  // called.
  m_pager.emplace(
      get<Button>("left_Button"), get<Button>("right_Button"), get<Text>("pgaeIndexNum_Text"),
      RankPager::Hooks{
          .loaded = [this] { return static_cast<int>(m_data.getRankDataByType(m_curType).list.size()); },
          .draw = [this](int page) { drawPage(page); },
          .fetch = [this](int start, int end, auto done) { fetch(start, end, std::move(done)); },
          .stopReveals = [this] { stopReveals(); }},
      RankListLayerDataParser::CELL_NUM_PER_PAGE, RankListLayerDataParser::kFetchSize);
  // One kind is named for each row panel, so all start hidden until showKind turns one on.
  for (const RANKLIST_TYPE kind : {RANK_LV, RANK_RIFLE, RANK_ZOM_BOSS}) panelOf(kind).setVisible(false);
}

void RankListLayer::onOpened() {
  m_kindPager->update();
  drawKindButtons();
  showKind();
}

void RankListLayer::onClosing() { RankRows::sink(rightPanel()); }

void RankListLayer::changeKind(RANKLIST_TYPE kind) {
  if (kind == m_curType) return;
  // Kept so that showKind knows which panel to take down.
  m_lastType = m_curType;
  m_curType = kind;
  if (const char* header = headerOf(kind)) panelOf(kind).get<Text>("hanleType_Text").setText(header);
  m_pager->rewind();
  drawKindButtons();
  // A board that already has rows is shown from memory. One that only ever got empty replies still
  // has the flag unset and is requested again.
  if (m_data.getRankDataByType(kind).ifRequest) return showKind();
  socketInit::create(GetLeaderboard{static_cast<int>(kind), 1, RankListLayerDataParser::kFetchSize}, *this,
                     {.view =
                          [this, kind](const GetLeaderboard::Reply& reply) {
                            m_data.parserRankDataByType(kind, reply);
                            // The reply is stored under the kind it was asked for, but drawn only
                            // if the player is still on that kind. An empty reply gets here too,
                            // and the page then shows the text for a board without rows.
                            if (kind == m_curType) showKind();
                          },
                      .failed =
                          [this](const ReplyEnvelope&) {
                            // Panels are swapped only in showKind, which a failed request does not
                            // reach. Hiding these cells keeps the previous board's rows from
                            // standing under the newly lit button.
                            for (int i = 1; i <= RankListLayerDataParser::CELL_NUM_PER_PAGE; ++i)
                              panelOf(m_lastType).get(fmt::format("Cell{}_Image", i)).setVisible(false);
                          }});
}

void RankListLayer::showKind() {
  // Hiding comes first because both kinds may use the same panel, as kinds 1 and 2 do, or be the
  // same kind, as on opening. The other way round the panel would end up hidden.
  panelOf(m_lastType).setVisible(false);
  panelOf(m_curType).setVisible(true);
  m_pager->restart();
  drawOwnLine();
}

void RankListLayer::drawKindButtons() const {
  for (Node* item : get<ListView>("rank_ListView").items()) {
    auto& button = *static_cast<Button*>(item);
    button.setImage(button.tag() == static_cast<int>(m_curType) ? kCurrentLook : kNormalLook);
    // Set after the image on every redraw, so both looks keep the same 122 by 50.
    button.setFixedSize(kKindButton);
  }
}

void RankListLayer::drawPage(int page) {
  const std::vector<RankRow>& rows = m_data.getRankDataByType(m_curType).list;
  const int perPage = RankListLayerDataParser::CELL_NUM_PER_PAGE;
  for (int index = 1; index <= perPage; ++index) {
    Widget& cell = panelOf(m_curType).get(fmt::format("Cell{}_Image", index));
    cell.setVisible(false);
    // Counts from 0, unlike the page and the cell: cell 1 of page 2 is (2 - 1) * 6 + 1 - 1 = 6,
    // the seventh row.
    const std::size_t position = static_cast<std::size_t>((page - 1) * perPage + index - 1);
    if (position < rows.size()) fillCell(cell, index, rows[position]);
  }
  // A board that nobody is on yet says so, rather than standing blank.
  get("noRows_Text").setVisible(rows.empty());
}

void RankListLayer::fillCell(Widget& cell, int index, const RankRow& row) {
  Node& place = RankRows::placeWidget(cell, index, row.Rank);
  auto& name = cell.get<Text>("name_Text");
  auto& level = cell.get<Text>("lv_Text");
  auto& power = cell.get<Text>("milPower_Text");
  auto& last = cell.get<Text>("hp_Text");
  level.setNumber(row.Level);
  power.setNumber(row.Capa);
  const int panel = panelNumberOf(m_curType);
  if (panel == 2) {
    // On panel 2 HpOrScore carries an item id, not a number to print. The first column then names
    // that item and the player's name moves to the last one; an id without goods data leaves the
    // first column blank.
    const EquipRow* weapon = DataJsonHelper::getGoodsInfoByItemId(ItemId{static_cast<int>(row.HpOrScore)});
    name.setText(weapon ? weapon->Name : "");
    if (weapon) name.setTextColor(DataHelper::QUALITY_TO_COLOR[weapon->Quality]);
    last.setText(row.Name);
    power.setTextColor(TextColor::green);
  } else {
    name.setText(row.Name);
    last.setNumber(row.HpOrScore);
    if (panel == 1) {
      // The cells are shared by the kinds of this panel, so all four texts go back to white before
      // the ranked column turns green. Otherwise the column of the board shown before would stay
      // green.
      for (Text* text : {&name, &level, &power, &last}) text->setTextColor(kWhite);
      Text* ranked = m_curType == RANK_LV ? &level : m_curType == RANK_CAPA ? &power : &last;
      ranked->setTextColor(TextColor::green);
    } else {
      last.setTextColor(TextColor::green);
    }
  }
  // Given the same node whose actions stopReveals stops.
  PvpLayerHelper::createRankEffect(rightPanel(), {.cell = &cell,
                                                  .index = index,
                                                  .rank = row.Rank,
                                                  .medal = &place,
                                                  .fadeNodes = {&name, &level, &power, &last}});
}

void RankListLayer::drawOwnLine() const {
  const RankListLayerDataParser::Board& board = m_data.getRankDataByType(m_curType);
  // A missing score gives an empty text, while a score of 0 is printed as "0".
  RankRows::drawOwnLine(layout(), board.MyRank, board.MyScore ? std::to_string(*board.MyScore) : "");
}

void RankListLayer::fetch(int start, int end, std::function<void(bool gotRows)> done) {
  // Copied now, so that rows arriving after a change of board still go to the board they were
  // asked for.
  const RANKLIST_TYPE kind = m_curType;
  socketInit::create(GetLeaderboard{static_cast<int>(kind), start, end}, *this,
                     {.view = [this, kind, done = std::move(done)](const GetLeaderboard::Reply& reply) {
                       done(m_data.parserRankDataByType(kind, reply));
                     }});
}

void RankListLayer::stopReveals() const { rightPanel().stopAllActions(); }

Widget& RankListLayer::panelOf(RANKLIST_TYPE kind) const {
  return get(fmt::format("rankInfoType{}_Image", panelNumberOf(kind)));
}

Widget& RankListLayer::rightPanel() const { return get("right_Image"); }

}  // namespace dusk
