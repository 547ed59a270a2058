/*
 * Feeds a pager from a growing list of ranked rows. The constructor stores the first reply and
 * gives the pager hooks that count, draw and fetch rows; opening the screen starts it. A gift
 * changes the stored rows and own line first and the labels after, so a page drawn later shows the
 * same numbers. Positions count from 1 over all loaded rows, cell indexes from 1 within a page.
 */
#include "screens/halloffame/HallOfFameLayer.h"

#include <fmt/core.h>

#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "screens/friend/FlowerGift.h"
#include "ui/controls/RankRows.h"
#include "ui/effects/PvpLayerHelper.h"

namespace dusk {
namespace {

using Parser = HallOfFameLayerDataParser;

constexpr const char* kRevealSheet = "interface/actionFile/rankEffectSheet.plist";
constexpr float kGiftEffectScale = 0.8f;

}  // namespace

HallOfFameLayer::HallOfFameLayer(const GetFlowerRanks::Reply& reply)
    : FeatureScreen(FullScreen{.name = "HallOfFameLayer",
                               .layout = "HallofFameLayer.csb",
                               .title = "Pic_hallOfFameTitle_rankListLayer.png",
                               .sheets = {kRevealSheet},
                               .slidesIn = false}) {
  // Stored before the pager is made, since its `loaded` hook counts these rows.
  m_data.parserRankListArray(reply);
  m_pager.emplace(
      get<Button>("left_Button"), get<Button>("right_Button"), get<Text>("pgaeIndexNum_Text"),
      RankPager::Hooks{.loaded = [this] { return static_cast<int>(m_data.getRankListArray().size()); },
                       .draw = [this](int page) { drawPage(page); },
                       .fetch = [this](int start, int end, auto done) { fetch(start, end, std::move(done)); },
                       .stopReveals = [this] { rightPanel().stopAllActions(); }},
      Parser::CELL_NUM_PER_PAGE, Parser::kFetchSize);
  // No cell shows until `drawPage` has a row for it.
  for (int index = 1; index <= Parser::CELL_NUM_PER_PAGE; ++index) cellOf(index).setVisible(false);
}

void HallOfFameLayer::onOpened() {
  m_pager->restart();
  drawOwnLine();
}

void HallOfFameLayer::onClosing() { RankRows::sink(rightPanel()); }

void HallOfFameLayer::drawPage(int page) {
  const int rows = static_cast<int>(m_data.getRankListArray().size());
  for (int index = 1; index <= Parser::CELL_NUM_PER_PAGE; ++index) {
    Widget& cell = cellOf(index);
    // Each cell is hidden first, so a short last page keeps no rows of the page drawn before it.
    cell.setVisible(false);
    // Cell 2 of page 3 shows position (3 - 1) * 6 + 2 = 14.
    const int position = (page - 1) * Parser::CELL_NUM_PER_PAGE + index;
    if (position <= rows) fillCell(cell, index, position);
  }
}

void HallOfFameLayer::fillCell(Widget& cell, int index, int position) {
  const FlowerRankRow& row = m_data.getRankListArray()[static_cast<std::size_t>(position - 1)];
  // The place drawn is the server's `Rank`, not the position in the loaded list; the two need not
  // agree.
  Node& place = RankRows::placeWidget(cell, index, row.Rank);
  std::vector<Node*> texts;
  for (const auto& [name, text] : {std::pair{"name_Text", row.Name},
                                   {"lv_Text", std::to_string(row.Level)},
                                   {"milPower_Text", std::to_string(row.Capa)},
                                   {"vip_Text", fmt::format("VIP{}", row.Vip)},
                                   {"flower_Text", std::to_string(row.Flowers)}}) {
    auto& widget = cell.get<Text>(name);
    widget.setText(text);
    texts.push_back(&widget);
  }
  auto& button = cell.get<Button>("given_Button");
  button.setTag(position);
  // Keeps the position rather than the row, because a later fetch appends to the vector and may
  // move its rows in memory.
  button.onTap([this, position] { give(position); });
  // The reveal is given the right panel, the same widget whose actions the pager's `stopReveals`
  // hook stops.
  PvpLayerHelper::createRankEffect(rightPanel(), {.cell = &cell,
                                                  .index = index,
                                                  .rank = row.Rank,
                                                  .medal = &place,
                                                  .fadeNodes = texts,
                                                  .buttons = {&button, &cell.get("givenBg_Image")}});
}

void HallOfFameLayer::drawOwnLine() const {
  const Parser::MyInfo& mine = m_data.getMyInfo();
  // A score the server did not send is drawn as an empty text, but missing free flowers are drawn
  // as 0.
  RankRows::drawOwnLine(layout(), mine.MyRank, mine.MyScore ? std::to_string(*mine.MyScore) : "");
  setText("FlowerNum_Text", fmt::format("{}/{}", mine.FreeFlowers.value_or(0), kFreeFlowersPerDay));
}

void HallOfFameLayer::fetch(int start, int end, std::function<void(bool gotRows)> done) {
  socketInit::create(GetFlowerRanks{start, end}, *this,
                     {.view = [this, done = std::move(done)](const GetFlowerRanks::Reply& reply) {
                       // The rows are stored before `done` runs, so the pager's next count already
                       // includes them. An empty reply passes false.
                       done(m_data.parserRankListArray(reply));
                     }});
}

void HallOfFameLayer::give(int position) {
  if (position < 1 || position > std::ssize(m_data.getRankListArray())) return;
  // The receiver's id is copied now, so that the answer is applied to the right player whatever
  // happens to the rows meanwhile.
  const int receiver = m_data.getRankListArray()[static_cast<std::size_t>(position - 1)].Uid;
  const int freeLeft = m_data.getMyInfo().FreeFlowers.value_or(0);
  FlowerGift::give(*this, receiver, freeLeft, [this, receiver, position](const FlowerGift::Given& given) {
    const GiveFlowers::Reply& reply = given.reply;
    m_data.setRank(receiver, reply.Score);
    // Fields left unset here keep their old values in `setMyInfo`. The free flowers belong to the
    // giver and always change.
    Parser::MyInfo info{.FreeFlowers = reply.FreeFlowers};
    // The reply's rank and score are the receiver's, so they enter the own line only when the
    // player gave flowers to himself.
    if (receiver == Data::getInstance().getUserData().UId) {
      info.MyRank = reply.Rank;
      info.MyScore = reply.Score;
    }
    m_data.setMyInfo(info);
    drawOwnLine();
    // The row may be on another page by now.
    const int index = (position - 1) % Parser::CELL_NUM_PER_PAGE + 1;
    // Position 14 lies on page (14 - 1) / 6 + 1 = 3, in cell 13 % 6 + 1 = 2. On any other page
    // that cell holds a different player, so only the stored row is changed.
    if ((position - 1) / Parser::CELL_NUM_PER_PAGE + 1 != m_pager->page()) return;
    Widget& cell = cellOf(index);
    cell.get<Text>("flower_Text").setNumber(reply.Score);
    FlowerGift::playEffect(cell, kGiftEffectScale);
  });
}

Widget& HallOfFameLayer::rightPanel() const { return get("right_Image"); }

Widget& HallOfFameLayer::cellOf(int index) const { return get(fmt::format("Cell{}_Image", index)); }

}  // namespace dusk
