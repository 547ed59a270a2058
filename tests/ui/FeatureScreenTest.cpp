/*
 * Runs a small screen derived from FeatureScreen through opening, sliding, replacing and closing,
 * both as a full screen and as a popup window. The screen writes its hooks into the test's events
 * list: opened once it has slid in, closing when it starts to leave and closed at the end. Handles
 * show when it is destroyed, and FrameCache shows whether its sheets are held for just that long.
 */
#include "ui/screen/FeatureScreen.h"

#include "engine/render/FrameCache.h"
#include "ui/UiTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;

constexpr const char* kLayout = "NpcNoticLayer.csb";
constexpr const char* kSheet = "interface/actionFile/newPartnerEffectSheet.plist";

class Sample : public FeatureScreen {
 public:
  // Keeps a reference to the list, which has to outlive the screen.
  Sample(auto spec, std::vector<std::string>& events) : FeatureScreen(std::move(spec)), m_events(events) {
    onTap("enter_Panel", [this] { m_events.push_back("tapped"); });
  }

 private:
  void onOpened() override { m_events.push_back("opened"); }
  void onClosing() override { m_events.push_back("closing"); }
  void onClosed() override { m_events.push_back("closed"); }

  std::vector<std::string>& m_events;
};

class FeatureScreenTest : public UiTest {
 protected:
  Owned<Sample> fullScreen() {
    return make<Sample>(FullScreen{.name = "Sample",
                                   .layout = kLayout,
                                   .panels = {{"bg_Image", Side::Left}},
                                   .sheets = {kSheet},
                                   .single = true},
                        events);
  }
};

TEST_F(FeatureScreenTest, SlidesInAndLeavesOnceHoweverOftenItIsClosed) {
  auto made = fullScreen();
  // Measured before the screen joins the scene, because joining moves the panel out to where its
  // slide begins.
  const Rect home = made->get("bg_Image").worldRect();
  const Handle screen(&scene().addChild(std::move(made)));
  EXPECT_LE(screen->get("bg_Image").worldRect().right(), 0);
  wait(0.25);
  EXPECT_NEAR(screen->get("bg_Image").worldRect().x, home.x, 0.01);
  EXPECT_TRUE(FrameCache::getInstance().isSheetLoaded(kSheet));

  tap("Button_return");
  // The screen is already leaving, so neither this tap nor the extra close() may have an effect:
  // the list below holds one closing and no tapped.
  tap("enter_Panel");
  screen->close();
  wait(0.25);
  EXPECT_FALSE(screen);
  EXPECT_THAT(events, ElementsAre("opened", "closing", "closed"));
  EXPECT_FALSE(FrameCache::getInstance().isSheetLoaded(kSheet));
}

TEST_F(FeatureScreenTest, APanelMayStandStillOnTheWayInAndLeaveByAShareOfItsWidth) {
  auto made = make<Sample>(FullScreen{.name = "Sample",
                                      .layout = kLayout,
                                      .panels = {{"bg_Image", Side::Right, 0, 0, {}, 0.5f}},
                                      .removeDelay = 0.3},
                           events);
  const Rect home = made->get("bg_Image").worldRect();
  const Handle screen(&scene().addChild(std::move(made)));
  frames(1);
  // The panel is at home after a single frame, since no slide was asked for on the way in.
  EXPECT_NEAR(screen->get("bg_Image").worldRect().x, home.x, 0.01);
  screen->close();
  wait(0.25);
  // The removal delay of 0.3 keeps the screen alive at 0.25, so the end of the slide can be
  // measured: half the panel's width to the right, and fully faded.
  ASSERT_TRUE(screen);
  EXPECT_NEAR(screen->get("bg_Image").worldRect().x, home.x + home.width / 2, 0.5);
  EXPECT_EQ(screen->get("bg_Image").opacity(), 0);
}

TEST_F(FeatureScreenTest, ReplacesItsOwnKindAndCanCloseWhileSlidingIn) {
  const Handle first(&scene().addChild(fullScreen()));
  const Handle second(&scene().addChild(fullScreen()));
  EXPECT_FALSE(first);
  // The first screen gave up the sheet when it was replaced, but the second uses the same one, so
  // it must stay loaded.
  EXPECT_TRUE(FrameCache::getInstance().isSheetLoaded(kSheet));
  frames(3);
  second->close();
  wait(0.25);
  EXPECT_FALSE(second);
  // Closed before the slide ended, the second screen never reports opened. The replaced one leaves
  // without reporting anything.
  EXPECT_THAT(events, ElementsAre("closing", "closed"));
}

TEST_F(FeatureScreenTest, AWindowClosesByItsDimOnlyIfItAsksTo) {
  for (const bool dimCloses : {true, false}) {
    const Handle window(&scene().add<Sample>(
        PopupWindow{.name = "Sample", .layout = kLayout, .dimCloses = dimCloses, .keepsHubVisible = true},
        events));
    // Set by keepsHubVisible, whichever way the window closes.
    EXPECT_TRUE(data().IndexNotHideLayerStatus);
    // A point near the corner, on the dimmed area outside the window.
    tap(Vec2{10, 10});
    wait(0.2);
    EXPECT_EQ(!window, dimCloses);
  }
}

}  // namespace
}  // namespace dusk::test
