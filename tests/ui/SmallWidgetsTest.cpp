/*
 * Exercises small widgets and effects one at a time on the empty scene that UiTest sets up.
 * Callbacks made by note() append to the shared event list, so a test can check both that a
 * callback ran and how often. Waits and frame counts add up within a test, so each check depends
 * on the time spent before it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/GameMgr.h"
#include "core/effects/ShaderEffects.h"
#include "engine/render/ProgramWarmup.h"
#include "ui/UiTest.h"
#include "ui/controls/HeroButtons.h"
#include "ui/effects/ClickEffectLayer.h"
#include "ui/effects/LockEffect.h"
#include "ui/effects/NumberEffects.h"
#include "ui/effects/OverturnWidget.h"
#include "ui/effects/PvpLayerHelper.h"
#include "ui/text/PageIndexWidget.h"
#include "ui/text/TextRun.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using SmallWidgetsTest = UiTest;

// Counts the node itself as well as everything below it, so a match at the root adds one.
int countNamed(const Node& node, std::string_view name) {
  int count = node.name() == name;
  for (const Node* child : node.children()) count += countNamed(*child, name);
  return count;
}

TEST_F(SmallWidgetsTest, TouchFeedbackClosesTheToastAndStillPressesTheButton) {
  scene().add<Button>("ui_close.png").onTap(note("tap"));
  ClickEffectLayer::create();
  // Taken after the effect layer exists but before the toast, so the growth of one at the end is
  // all that the toast and both taps together may leave behind.
  const int before = data().maxOrderLayer->childCount();
  GameMgr::showAlertBar("你好");
  tap(Vec2{5, 5});
  tap(Vec2{6, 6});
  EXPECT_THAT(events, ElementsAre("tap", "tap"));
  EXPECT_EQ(toast(), "");
  EXPECT_EQ(data().maxOrderLayer->childCount(), before + 1);
}

// Without an account every hero is locked. The icons of locked heroes share one shader on every screen that
// shows the column, and a loading screen makes it ready, so that opening such a screen makes no program.
TEST_F(SmallWidgetsTest, LockedHeroIconsShareTheShaderThatLoadingMakesReady) {
  ShaderEffects::prepare();
  // The list owns its shaders, so they stay alive while their addresses are compared below.
  const std::vector<std::shared_ptr<const Shader>> ready = ProgramWarmup::getInstance().take();
  std::set<const Shader*> used;
  for (int screen = 0; screen < 2; ++screen) {
    auto& column = scene().add<Widget>();
    for (int id = 1; id <= HeroButtons::kCount; ++id)
      column.add<ImageView>("Pic_headUnClick_common.png").setName(fmt::format("player{}_Image", id));
    const HeroButtons buttons(column, [](int) {});
    for (const HeroBaseRow& hero : tables().Hero)
      used.insert(buttons.button(hero.Id).get("heroIcon").shader().get());
  }
  // An assertion that ends the test, because the next line dereferences the first entry of the
  // set.
  ASSERT_EQ(used.size(), 1);
  EXPECT_TRUE(std::ranges::any_of(ready, [&](const auto& shader) { return shader.get() == *used.begin(); }));
}

TEST_F(SmallWidgetsTest, ACardTurnsOnceAndOnlyWithBothFaces) {
  auto& front = scene().add<Panel>(Size{10, 10});
  auto& back = scene().add<Panel>(Size{10, 10});
  OverturnWidget card(1);
  card.setBack(OverturnWidget::ANGLE_TYPE_TAG::LEFT, back, {.onDone = note("back")});
  // Only the back is set here, so this call must do nothing. The turn starts with the next call,
  // and the one after it must not start another: each face reports done just once.
  card.openCard();
  card.setFront(OverturnWidget::ANGLE_TYPE_TAG::LEFT, front, {.onDone = note("front")});
  card.openCard();
  card.openCard();
  wait(0.4);
  EXPECT_TRUE(back.isVisible() && !front.isVisible());
  // 1.2 seconds after the turn began, the front shows at its full width again.
  wait(0.8);
  EXPECT_TRUE(front.isVisible() && !back.isVisible());
  EXPECT_NEAR(front.worldRect().width, 10, 0.01);
  EXPECT_THAT(events, ElementsAre("back", "front"));
}

TEST_F(SmallWidgetsTest, PageDotsMarkOnePage) {
  PageIndexWidget& dots =
      scene().add<PageIndexWidget>(3, 3, PageIndexWidget::Images{"ui_star_empty.png", "ui_star.png"});
  dots.addPageIndex();
  // Tags start at 1. The loop reaches the dot that addPageIndex() appended and also checks that
  // the first three are unmarked.
  dots.setPageIndexState(4);
  for (int page = 1; page <= 4; ++page) {
    EXPECT_EQ(dynamic_cast<ImageView&>(*dots.childByTag(page)).imageName(),
              page == 4 ? "ui_star.png" : "ui_star_empty.png");
  }
}

TEST_F(SmallWidgetsTest, ANumberCountsUpAndEndsExactly) {
  auto& label = scene().addChild(DataHelper::createNumByType3("+1/-2"));
  // The signs become the three characters that follow 9 in ASCII: + gives a colon, - a semicolon
  // and / a less-than sign.
  EXPECT_EQ(label.text(), ":1<;2");
  DataHelper::numLabelRun(label, 100, 151, 0.5, note("done"));
  // 50 up in 25 frames is two a frame on average. One more step of two would give 152, so the end
  // value 151 shows that the count stops at its target.
  frames(25);
  EXPECT_EQ(label.text(), "150");
  wait(1);
  EXPECT_EQ(label.text(), "151");
  EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(SmallWidgetsTest, RankRowsAppearInTurnAndASecondRevealKeepsOneShine) {
  auto& cell = scene().add<Widget>();
  auto& background = cell.add<ImageView>("ui_card.png");
  background.setName("cellBg_Image");
  auto& medal = cell.add<ImageView>(PvpLayerHelper::medalImage(2));
  auto& button = cell.add<Button>();
  const PvpLayerHelper::RankRow row{.cell = &cell,
                                    .index = 5,
                                    .rank = 2,
                                    .medal = &medal,
                                    .buttons = {&button},
                                    .onButtonShown = [this](Node&) { events.push_back("button"); }};
  PvpLayerHelper::createRankEffect(scene(), row);
  // The checks fall at 0.75, 0.9, 1.65 and 4.65 seconds after the start: row hidden, background
  // in, button in, medal settled at its final scale.
  wait(0.75);
  EXPECT_FALSE(background.isVisible());
  wait(0.15);
  EXPECT_TRUE(background.isVisible() && !button.isVisible());
  wait(0.75);
  EXPECT_TRUE(button.isVisible() && !medal.isVisible());
  wait(3);
  EXPECT_FLOAT_EQ(medal.scaleX(), 0.7f);
  EXPECT_THAT(events, ElementsAre("button"));

  // The same cell is revealed again without being rebuilt, so a sweep left from the first time
  // would be counted twice.
  PvpLayerHelper::createRankEffect(scene(), row);
  wait(5);
  EXPECT_EQ(countNamed(cell, "rankSweep"), 1);
}

TEST_F(SmallWidgetsTest, EveryFrameAnimationHasItsFrames) {
  using namespace PvpLayerHelper;
  // The braced list compiles only while all six functions share one signature. Each must run its
  // callback once, which gives the six events below.
  for (const auto create : {createLeftCellBgLight, createRightCellBgLight, createLeftCellLight,
                            createRightCellLight, createBoomEffect, DataHelper::createLockEffect})
    scene().addChild(create(note("done")));
  // The arrows take no callback, so it is only checked that they are created.
  EXPECT_TRUE(createUpArrowEffect() && createDownArrowEffect());
  wait(1);
  EXPECT_EQ(events.size(), 6U);
}

TEST_F(SmallWidgetsTest, AMatchRecordReadsAsASentence) {
  // The first flag is true when the other player made the challenge, the second when the match was
  // lost. The text is the second child of the cell.
  const auto sentence = [](const PvpLayerHelper::MatchRecord& record) {
    return dynamic_cast<RichText&>(*PvpLayerHelper::createRecordCell(record)->children().at(1)).shownText();
  };
  EXPECT_EQ(sentence({false, "夜莺", false, 12}), "你挑战了夜莺，你获胜，你的赛季战绩+12。");
  EXPECT_EQ(sentence({true, "夜莺", true, -8}), "夜莺挑战了你，你战败，你的赛季战绩-8。");
}

// The first </n> ends a paragraph, and the second, with nothing before it, adds no empty one. An
// unclosed <green> stays in the text with the default colour and size.
TEST(NoticeMarkupTest, SplitsParagraphsAndKeepsUnclosedTagsAsText) {
  EXPECT_THAT(DataHelper::converTabStrToStrArray("a<red>b</red>c</n></n><green>d"),
              ElementsAre(Paragraph{{"a", kWhite, 24}, {"b", TextColor::red, 24}, {"c", kWhite, 24}},
                          Paragraph{{"<green>d", kWhite, 24}}));
}

}  // namespace
}  // namespace dusk::test
