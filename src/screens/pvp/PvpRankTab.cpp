/*
 * Fills the ranking panel of the arena screen and starts challenges from its rows. The first
 * showing requests the opening block of places, and the reply is stored in the data the host lends
 * before the pager is restarted. From then on the pager works through four hooks: how many rows
 * are held, draw a page, fetch a range, stop the running actions. The tab keeps no copy of the
 * rows, so every draw and every tap reads the list in the shared data anew.
 */
#include <fmt/format.h>

#include <optional>

#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "screens/pvp/PvpTabs.h"
#include "ui/controls/RankPager.h"
#include "ui/controls/RankRows.h"
#include "ui/effects/PvpLayerHelper.h"

namespace dusk {
namespace {

using Parser = PvpLayerDataParser;

// Only the first places of the season may be challenged from here, as the server allows.
constexpr int kChallengeableRows = 10;
// The cup slides in from beyond the screen's right edge.
constexpr Seconds kCupSlide = 0.3;

// The season's ranking: five rows a page over the rows fetched so far, 25 at a time, with the player's own
// place and score, and a challenge on each of the first ten rows.
class PvpRankTab final : public PvpTab {
 public:
  explicit PvpRankTab(PvpTabHost host)
      : m_host(std::move(host)),
        m_pager(std::in_place, panel().get<Button>("left_Button"), panel().get<Button>("right_Button"),
                panel().get<Text>("pgaeIndexNum_Text"),
                RankPager::Hooks{
                    .loaded = [this] { return static_cast<int>(rows().size()); },
                    .draw = [this](int page) { drawPage(page); },
                    .fetch = [this](int start, int end, auto done) { fetch(start, end, std::move(done)); },
                    .stopReveals = [this] { panel().stopAllActions(); }},
                Parser::RANK_NUM_PER_PAGE, Parser::kRankFetchSize) {
    // The cup and the cells stay hidden until the first reply, so the layout's own contents do not
    // show as if they were rows.
    panel().get("cup_Image").setVisible(false);
    for (int index = 1; index <= Parser::RANK_NUM_PER_PAGE; ++index) cellOf(index).setVisible(false);
  }

  void firstShow() override {
    m_pager->rewind();
    // Places count from 1, so this asks for the first full block. The request belongs to the
    // screen, not to this tab.
    socketInit::create(GetArenaRanks{1, Parser::kRankFetchSize}, m_host.screen,
                       {.view = [this](const GetArenaRanks::Reply& reply) { showFirst(reply); }});
  }

 private:
  Widget& panel() const { return m_host.panel; }
  const std::vector<ArenaRankRow>& rows() const { return m_host.data.getRankDataArray(); }
  Widget& cellOf(int index) const { return panel().get(fmt::format("cell{}_Image", index)); }

  // The rows must be stored before the pager restarts, because its hooks read their count and
  // contents from the same list. A rank of zero or less leaves the label blank, while a score of 0
  // is still written.
  void showFirst(const GetArenaRanks::Reply& reply) {
    m_host.data.parserRankDataArray(reply.List);
    m_pager->restart();
    panel().get<AtlasText>("myRank_AtlasLabel").setText(reply.MyRank > 0 ? std::to_string(reply.MyRank) : "");
    panel().get<AtlasText>("myScore_AtlasLabel").setText(std::to_string(reply.Score));
    slideCupIn();
  }

  void slideCupIn() {
    Widget& cup = panel().get("cup_Image");
    // Read before the cup is moved, since the layout's position is where the slide has to end.
    const Vec2 place = cup.position();
    // The screen's right edge is turned into the parent's coordinates and one cup width is added.
    // With the edge at 900 and an unscaled cup 120 wide the start is 1020, so for an anchor
    // between 0 and 1 no part of it shows.
    const float offScreen = cup.parent()->worldToLocal({Screen::size().width, 0}).x + cup.contentSize().width;
    cup.setPosition(offScreen, place.y);
    cup.setVisible(true);
    cup.runAction(act::moveTo(kCupSlide, place));
  }

  // `done` is moved into the callback because the reply comes after this method has returned. It
  // is told what the parser answered, once the new rows are stored.
  void fetch(int start, int end, std::function<void(bool gotRows)> done) {
    socketInit::create(GetArenaRanks{start, end}, m_host.screen,
                       {.view = [this, done = std::move(done)](const GetArenaRanks::Reply& reply) {
                         done(m_host.data.parserRankDataArray(reply.List));
                       }});
  }

  void drawPage(int page) {
    for (int index = 1; index <= Parser::RANK_NUM_PER_PAGE; ++index) {
      Widget& cell = cellOf(index);
      cell.setVisible(false);
      // Positions count from 1 through the whole list. With five cells a page, cell 2 of page 3 is
      // (3 - 1) * 5 + 2 = 12; if only 12 rows are held, cells 3 to 5 stay hidden.
      const int position = (page - 1) * Parser::RANK_NUM_PER_PAGE + index;
      if (position <= std::ssize(rows())) fillCell(cell, index, position);
    }
  }

  // `position` is the row's place in the fetched list and `index` its cell on the page. The medal
  // goes by the row's own Rank instead.
  void fillCell(Widget& cell, int index, int position) {
    const ArenaRankRow& row = rows()[static_cast<std::size_t>(position - 1)];
    Node& place = RankRows::placeWidget(cell, index, row.Rank);
    std::vector<Node*> texts;
    for (const auto& [name, text] : {std::pair{"name_Text", row.Name},
                                     {"lv_Text", std::to_string(row.Level)},
                                     {"milPower_Text", std::to_string(row.Capa)},
                                     {"score_Text", std::to_string(row.RankScore)},
                                     {"milRank_Text", militaryRankName(row.RankId)},
                                     {"rewardScore_Text", std::to_string(row.ScoreAward)}}) {
      auto& widget = cell.get<Text>(name);
      widget.setText(text);
      texts.push_back(&widget);
    }
    auto& button = cell.get<Button>("challenge_Button");
    button.setTag(position);
    // The tap keeps the position rather than a reference to the row, which would dangle if the
    // vector grew and moved its rows.
    button.onTap([this, position] { challenge(position); });
    PvpLayerHelper::createRankEffect(panel(), {.cell = &cell,
                                               .index = index,
                                               .rank = row.Rank,
                                               .medal = &place,
                                               .fadeNodes = texts,
                                               .buttons = {&button},
                                               .onButtonShown = [position](Node& shown) {
                                                 // Hidden from the effect's own hook, as the effect
                                                 // is what handles the button's showing. Position 10
                                                 // keeps its button and position 11 loses it.
                                                 if (position > kChallengeableRows) shown.setVisible(false);
                                               }});
  }

  void challenge(int position) {
    // The position was stored when the cell was drawn, so it is checked against the list as it is
    // at the tap.
    if (position < 1 || position > std::ssize(rows())) return;
    const ArenaRankRow& row = rows()[static_cast<std::size_t>(position - 1)];
    // The player's own row is told by Uid, and tapping it ends in an alert without reaching the
    // host.
    if (row.Uid == Data::getInstance().getUserData().UId) {
      return GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(ErrorCode::CannotChallengeSelf));
    }
    m_host.challenge({.Uid = row.Uid,
                      .Name = row.Name,
                      .RankId = row.RankId,
                      .RankScore = row.RankScore,
                      .Capa = row.Capa});
  }

  // Must stay declared before the pager: members are built in this order, and the pager's
  // initializer already looks up its widgets through the host's panel.
  PvpTabHost m_host;
  std::optional<RankPager> m_pager;
};

}  // namespace

std::unique_ptr<PvpTab> makeRankTab(PvpTabHost host) { return std::make_unique<PvpRankTab>(std::move(host)); }

}  // namespace dusk
