/*
 * Checks what the game lays over its scenes: the fitted screen size, toasts, the loading screen,
 * the top bar, touch shields, window animations and the black cover. Most of these live in
 * data().maxOrderLayer or in the scene, and the tests move time on with wait and frames and then
 * measure the nodes. AlertBar holds one toast at a time, found through AlertBar::getLayer(), and a
 * toast can pass from a loading screen to maxOrderLayer. Many expected values depend on how far an
 * animation has got, so the waits are part of each check.
 */
#include <gmock/gmock.h>

#include "core/GameMgr.h"
#include "core/config/Constant.h"
#include "core/config/Screen.h"
#include "core/overlay/AlertBar.h"
#include "core/overlay/LoadingLayer.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/widget/Widgets.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;

using Overlay = test::GameTest;

TEST_F(Overlay, ScreenFitsTheHeightUnlessTheWindowIsNearlySquare) {
  // The design size is 960 by 640, a ratio of 1.5. A wider frame keeps the height: 1920x1080 gives
  // 1920 * 640 / 1080 = 1137.78. A squarer one keeps the width: 2048x1536 gives 960 * 1536 / 2048
  // = 720. The cover factor is the larger of width / 960 and height / 640, here 1.1852 and 1.125.
  // An empty frame falls back to the design size.
  const struct {
    Size frame, visible;
    float cover;
  } cases[] = {{{1136, 640}, {1136, 640}, 1.1833f}, {{1920, 1080}, {1137.78, 640}, 1.1852f},
               {{2048, 1536}, {960, 720}, 1.125f},  {{1340, 1000}, {960, 716.42}, 1.1194f},
               {{960, 640}, {960, 640}, 1},         {{0, 0}, {960, 640}, 1}};
  for (const auto& [frame, visible, cover] : cases) {
    game->director().setFrameSize(frame);
    Screen::runScene();
    EXPECT_NEAR(Screen::width(), visible.width, 0.01);
    EXPECT_NEAR(Screen::height(), visible.height, 0.01);
    EXPECT_NEAR(Screen::ScaleValue(), cover, 0.001);
  }
}

TEST_F(Overlay, ToastKeepsItsTimeForTheSameTextAndYieldsToAnother) {
  GameMgr::showAlertBar("");
  EXPECT_FALSE(shown("AlertBar"));

  GameMgr::showAlertBar("first");
  wait(1);
  GameMgr::showAlertBar("second");
  // The second text replaced the first instead of being stacked on it.
  EXPECT_EQ(data().maxOrderLayer->childCount(), 1);
  wait(2.2);
  // Raising the text that is already up must not start its time anew. The toast ends between 2.2
  // and 2.4 seconds after it first appeared, so it is gone after the next short wait.
  GameMgr::showAlertBar("second");
  EXPECT_EQ(toast(), "second");
  wait(0.2);
  EXPECT_EQ(toast(), "");
  // Once the toast has gone, the same text counts as new and is shown again.
  GameMgr::showAlertBar("second");
  EXPECT_EQ(toast(), "second");
}

TEST_F(Overlay, LongToastWrapsWithinTheScreen) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "背包已满";
  GameMgr::showAlertBar(text);
  // The first child is the background, which grows with the text. Eighty characters do not fit on
  // one line, so its height shows that they were wrapped rather than cut.
  const Size background = AlertBar::getLayer()->children().front()->contentSize();
  EXPECT_LE(background.width, Screen::width());
  EXPECT_GT(background.height, 100);
}

// A toast raised behind a loading screen that goes stays in its place over what it uncovers, for the rest
// of its time, and is still the one toast of its text.
TEST_F(Overlay, ToastOfAGoingLoadingScreenStaysForItsTime) {
  constexpr std::string_view kText = "无法读取游戏文件：spine/hero/1/skeleton.atlas";
  Node& cover = scene().addChild(make<Node>(), Constant::clickLayer_LOrder::cover);
  const LoadingLayer& loading = cover.add<LoadingLayer>();
  // The loading screen needs up to a quarter of a second to slide in, so it is in place before the
  // toast is raised.
  wait(0.3);
  GameMgr::showAlertBarOverLoading(kText);
  // The rise takes 0.3 seconds. Waiting longer makes the position noted below the final one, which
  // can then be compared after the move.
  wait(0.6);
  ASSERT_TRUE(AlertBar::getLayer() && AlertBar::getLayer()->isDescendantOf(loading));
  const Vec2 place = AlertBar::getLayer()->worldPosition();

  cover.removeFromParent();
  ASSERT_EQ(toast(), kText);
  EXPECT_TRUE(AlertBar::getLayer()->isDescendantOf(*data().maxOrderLayer));
  // The moved toast must still be known by its text, or this call would put a second one beside
  // it.
  GameMgr::showAlertBarOverLoading(kText);
  wait(0.8);
  EXPECT_EQ(data().maxOrderLayer->childCount(), 1);
  EXPECT_TRUE(shown("AlertBar"));
  EXPECT_EQ(AlertBar::getLayer()->worldPosition(), place);
  // The toast is now 2.4 seconds old, but only 1.8 seconds have passed since the repeated call.
  // Had the move or the repeat restarted its time, it would still be up.
  wait(1);
  EXPECT_EQ(toast(), "");
}

// A panel over the toast's rise sends it lower, one under its end sends it higher; a hidden one counts not.
TEST_F(Overlay, ToastRisesClearOfWhatItMustNotCover) {
  constexpr float kRise = 50;
  constexpr float kClearance = 8;
  enum class Stands { Below, Above, Free };
  const Vec2 middle = Screen::center();
  const struct {
    Rect panel;
    bool visible;
    Stands toast;
  } cases[] = {{{middle.x - 300, middle.y + 10, 600, 200}, true, Stands::Below},
               {{middle.x - 300, middle.y - 150, 600, 180}, true, Stands::Above},
               {{middle.x - 300, middle.y + 10, 600, 200}, false, Stands::Free}};
  for (const auto& [rect, visible, stands] : cases) {
    Node& panel = data().maxOrderLayer->add<Node>();
    panel.setPosition(rect.origin());
    panel.setContentSize(rect.size());
    panel.setVisible(visible);
    AlertBar::keepClearOf(panel);
    GameMgr::showAlertBar("装备好称号了！");
    frames(1);
    const Node& background = *AlertBar::getLayer()->children().front();
    const Rect first = background.worldRect();
    wait(0.5);
    const Rect risen = background.worldRect();
    const float top = stands == Stands::Below   ? rect.y - kClearance
                      : stands == Stands::Above ? rect.top() + kClearance + risen.height
                                                : middle.y + kRise + risen.height / 2;
    EXPECT_NEAR(risen.top(), top, 0.5) << static_cast<int>(stands);
    // The first measurement comes after one frame, when that frame's share of the 0.3 seconds is
    // already behind. The rest of the rise is the same in each case, so the whole path is shifted
    // and not shortened.
    EXPECT_NEAR(risen.y - first.y, kRise * (1 - kFrameTime / 0.3), 0.5);
    // Each round uses the same text, and a toast still standing would be kept with its old place.
    GameMgr::removeAlert();
    panel.removeFromParent();
  }
}

TEST_F(Overlay, LoadingScreenSlidesInThenChangesItsTip) {
  game->director().setFrameSize({1136, 640});
  Screen::runScene();
  frames(1);
  bool ready = false;
  auto& loading = scene().add<LoadingLayer>([&] { ready = true; });
  frames(1);
  // The panels are still outside, but their backdrop already covers the screen.
  ASSERT_TRUE(shown("backdrop_Image"));
  const Rect backdrop = shown("backdrop_Image")->worldRect();
  EXPECT_TRUE(backdrop.contains({0, 0}) && backdrop.contains({1136, 640})) << backdrop.size().width;
  // At 0.15 seconds the panels are still moving, and 0.1 later they have met and the callback has
  // run. The loading bar appears no earlier than that.
  wait(0.15);
  EXPECT_FALSE(ready || shown("LoadingBar"));
  wait(0.1);
  EXPECT_TRUE(ready && shown("LoadingBar"));
  // The screen is 1136 wide against a design of 960, which leaves 176, or 88 on either side. The
  // right bar therefore starts at 1136 - 88 = 1048. The height matches the design's 640, so the
  // top bar has nothing to fill.
  EXPECT_EQ(shown("rightBar")->worldRect(), Rect(1048, 0, 88, 640));
  EXPECT_EQ(shown("topBar")->contentSize().height, 0);

  const Text& tip = getWidget<Text>(loading, "Text_content");
  // Many rounds are needed because the tips differ in length and one that follows itself would be
  // noticed only by chance.
  for (int i = 0; i < 60; ++i) {
    const std::string before = tip.text();
    wait(3);
    ASSERT_NE(tip.text(), before);
    EXPECT_LT(tip.contentSize().width, 860) << tip.text();
  }

  const Rect bar = shown("LoadingBar")->worldRect();
  // No progress has been reported yet, so the bullet stands at the left end. A value of 150 is
  // held at the right end and does not push it beyond the bar.
  EXPECT_FLOAT_EQ(shown("bullet_Image")->worldRect().x, bar.x);
  loading.onProgress(150);
  EXPECT_FLOAT_EQ(shown("bullet_Image")->worldRect().right(), bar.right());
}

TEST_F(Overlay, TopBarHasMoneyOnlyInTheHub) {
  // Before login the bar comes without the money buttons, and an empty callback is accepted.
  EXPECT_FALSE(GameMgr::createTopImage("", {})->findByName("Button_add1"));

  login();
  int backs = 0;
  scene().addChild(GameMgr::createTopImage("", [&] { ++backs; }));
  wait(1);
  EXPECT_EQ(shown("Image_icon3")->childCount(), 1);
  tap("Button_return");
  EXPECT_EQ(backs, 1);

  // In place of the navigator, which would open a screen over the bar.
  upcalls().moneyAddTapped = {};
  std::vector<MoneyButton> tapped;
  upcalls().moneyAddTapped.connect(*this, [&](MoneyButton button) { tapped.push_back(button); });
  // The buttons are tapped out of their numbered order, so the expected list ties each name to its
  // kind of money and not to its turn.
  for (const char* name : {"Button_add3", "Button_add1", "Button_add2"}) tap(name);
  EXPECT_THAT(tapped, ElementsAre(MoneyButton::Score, MoneyButton::Gold, MoneyButton::Silver));
}

TEST_F(Overlay, ShieldKeepsTouchesFromWhatLiesBehind) {
  std::string heard;
  // Ignore lets the touch travel on, so this listener records what reaches it without claiming
  // anything. It is added first and thus lies under each shield.
  scene().add().onTouch({.began = [&](const Touch&) { return heard += "behind ", TouchClaim::Ignore; }});
  const auto onTouch = [&](Widget&, TouchEvent event) {
    heard += event == TouchEvent::Ended ? "shield " : "";
  };
  // A plain shield swallows the tap. With touchOff the tap falls through, but a handler given
  // along with it makes the shield take touches after all.
  const std::pair<ShieldOptions, const char*> cases[] = {
      {{}, ""}, {{.touchOff = true}, "behind "}, {{.onTouch = onTouch, .touchOff = true}, "shield "}};
  for (const auto& [shieldOptions, expected] : cases) {
    Node& shield = scene().add<ShieldLayer>(0, shieldOptions);
    tap(Vec2{5, 635});
    EXPECT_EQ(std::exchange(heard, ""), expected);
    shield.removeFromParent();
  }
}

TEST_F(Overlay, WindowThatOpensDuringAPauseCanBeSeen) {
  game->director().pause();
  Node& window = scene().add();
  GameMgr::createWindowOpenAction(window);
  wait(1);
  // Actions stand still during a pause, so the window stays at the scale its opening starts from.
  // That is slightly too large rather than zero, which would leave it invisible until the game
  // resumed.
  EXPECT_EQ(window.scaleX(), 1.05f);
  game->director().resume();
  wait(0.2);
  EXPECT_FLOAT_EQ(window.scaleX(), 1);
}

TEST_F(Overlay, CoverRunsItsCallbackWhileTheScreenIsBlack) {
  // The value -1 is no opacity, so the check also fails if the callback does not run.
  int opacity = -1;
  // The cover is the last child of the layer, and it is read from inside the callback because it
  // has gone by the time the wait ends.
  GameMgr::LayerOutAction([&] { opacity = data().maxOrderLayer->children().back()->opacity(); });
  wait(0.7);
  EXPECT_EQ(opacity, 255);
  EXPECT_EQ(data().maxOrderLayer->childCount(), 0);
}

}  // namespace
}  // namespace dusk
