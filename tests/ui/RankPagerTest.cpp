/*
 * Checks how the pager turns pages of 6 rows, and when it asks the server for the next batch of
 * 30. The fixture plays the server: it answers a fetch at once from two counters and records
 * draws, fetched ranges and stopped reveals. Each test calls open() first, since that builds the
 * buttons, the pager and the page number which the helpers read. Taps then go through the scene by
 * button name.
 */
#include "ui/controls/RankPager.h"

#include "engine/widget/Widgets.h"
#include "ui/UiTest.h"

namespace dusk::test {
namespace {

// A board whose server holds `onServer` rows, of which `loaded` are here at the start.
class RankPagerTest : public UiTest {
 protected:
  void open(int loaded, int onServer) {
    m_loaded = loaded;
    m_onServer = onServer;
    auto& previous = scene().add<Button>("ui_button_slate.png");
    previous.setName("previous");
    previous.setPosition(100, 100);
    auto& next = scene().add<Button>("ui_button_slate.png");
    next.setName("next");
    next.setPosition(400, 100);
    auto& number = scene().add<Text>("");
    pager.emplace(previous, next, number,
                  RankPager::Hooks{.loaded = [this] { return m_loaded; },
                                   .draw = [this](int page) { drawn.push_back(page); },
                                   .fetch =
                                       [this](int start, int end, auto done) {
                                         fetches.emplace_back(start, end);
                                         // Both ends of the range count, so 31 to 60 asks for 30
                                         // rows. With 30 loaded of 40, clamp(10, 0, 30) delivers
                                         // 10.
                                         const int rows =
                                             std::clamp(m_onServer - m_loaded, 0, end - start + 1);
                                         m_loaded += rows;
                                         // A part of a batch still counts as success; only a fetch
                                         // that brings no row reports false.
                                         done(rows > 0);
                                       },
                                   .stopReveals = [this] { ++stops; }},
                  6, 30);
    // The restart draws page 1 and stops the reveals once, so both records already hold one entry
    // before the first tap.
    pager->restart();
    m_number = &number;
  }
  bool available(std::string_view name) { return dynamic_cast<Button&>(*shown(name)).isEnabled(); }
  std::string pageText() const { return m_number->text(); }

  std::optional<RankPager> pager;
  std::vector<int> drawn;
  std::vector<std::pair<int, int>> fetches;
  int stops = 0;

 private:
  int m_loaded = 0;
  int m_onServer = 0;
  Text* m_number = nullptr;
};

TEST_F(RankPagerTest, NextIsDimmedOnAShortLastPageAndOnlyAnEmptyFetchDimsAFullOne) {
  struct Case {
    int loaded, onServer, taps;
    int page;
    bool next;
    std::vector<std::pair<int, int>> fetches;
  };
  // With 30 of 40 rows, four taps reach page 5, the fifth fetches rows 31 to 40 and shows page 6,
  // and the sixth shows page 7 with only four rows. Next is dimmed there, so taps seven and eight
  // change nothing.
  for (const Case& test : {
           Case{4, 4, 0, 1, false, {}},
           Case{8, 8, 1, 2, false, {}},
           Case{8, 8, 3, 2, false, {}},   // a dimmed button takes no taps
           Case{30, 30, 4, 5, true, {}},  // the last loaded page of a full fetch
           Case{30, 30, 5, 5, false, {{31, 60}}},
           Case{30, 40, 5, 6, true, {{31, 60}}},
           Case{30, 40, 8, 7, false, {{31, 60}}},
           Case{30, 90, 10, 11, true, {{31, 60}, {61, 90}}},
           Case{0, 0, 0, 1, true, {}},  // nothing yet is a multiple of a page
           Case{0, 0, 1, 1, false, {{1, 30}}},
       }) {
    SCOPED_TRACE(testing::Message() << test.loaded << " loaded, " << test.taps << " taps");
    // The buttons of the last case have the same names, so they must go before open() adds new
    // ones.
    scene().removeAllChildren();
    drawn.clear();
    fetches.clear();
    open(test.loaded, test.onServer);
    EXPECT_FALSE(available("previous"));
    // The counter hides the fixture's tap(), hence this->.
    for (int tap = 0; tap < test.taps; ++tap) this->tap("next");
    EXPECT_EQ(pager->page(), test.page);
    EXPECT_EQ(pageText(), std::to_string(test.page));
    EXPECT_EQ(available("next"), test.next);
    EXPECT_EQ(available("previous"), test.page > 1);
    EXPECT_EQ(fetches, test.fetches);
    EXPECT_EQ(drawn.back(), test.page);
  }
}

TEST_F(RankPagerTest, PreviousGoesBackWithoutFetchingAndEveryTurnStopsTheReveals) {
  open(20, 20);
  tap("next");
  tap("next");
  tap("next");
  EXPECT_FALSE(available("next"));
  tap("previous");
  EXPECT_EQ(pager->page(), 3);
  EXPECT_TRUE(available("next"));
  tap("previous");
  tap("previous");
  tap("previous");
  EXPECT_EQ(pager->page(), 1);
  EXPECT_TRUE(fetches.empty());
  EXPECT_EQ(drawn, (std::vector{1, 2, 3, 4, 3, 2, 1}));
  EXPECT_EQ(stops, 7);

  // A list that is still on its way: page 1 and its buttons, drawn once the rows are in.
  tap("next");
  tap("next");
  tap("next");
  // Rewinding resets the number and the buttons and stops the reveals, the eleventh stop, but
  // draws nothing: the last drawn page is still 4.
  pager->rewind();
  EXPECT_EQ(pageText(), "1");
  EXPECT_FALSE(available("previous"));
  EXPECT_TRUE(available("next"));
  EXPECT_EQ(drawn.back(), 4);
  EXPECT_EQ(stops, 11);
}

}  // namespace
}  // namespace dusk::test
