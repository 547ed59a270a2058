/*
 * Changes the window's size on the login screen, in the hub and in battle, and checks when the
 * layout follows. Each test notes a widget's distance from the upper right corner, resizes, and
 * compares. Under an open hub screen or a pause the old size must hold until that is closed.
 */
#include "core/config/Screen.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"
#include "journeys/BattleJourney.h"

namespace dusk::test {
namespace {

constexpr Size kWide{1600, 640};
constexpr Size kTall{960, 720};

class Resize : public BattleJourney {
 protected:
  void resize(Size window) {
    pilot().director().setFrameSize(window);
    play("wait 0.5");
  }
  Rect rectOf(std::string_view name) {
    return getWidget(*pilot().director().runningScene(), name).worldRect();
  }
  // The room between a widget and the screen's upper right corner.
  Vec2 cornerGap(std::string_view name) {
    // Measured to the widget's centre and rounded, so that gaps compare exactly: on a screen of
    // 960 by 640 a centre at (900, 600) gives (60, 40).
    return glm::round(Screen::size().extent() - rectOf(name).center());
  }
};

TEST_F(Resize, TheLoginScreenFollowsUnderItsNotice) {
  play({"until hadKnow_Button", "wait 0.5"});
  const float gap = cornerGap("Button_login").x;
  resize(kWide);
  EXPECT_EQ(Screen::size(), kWide);
  EXPECT_EQ(cornerGap("Button_login").x, gap);
  play({"tap hadKnow_Button", "wait 0.5", "tap Button_login", "until Button_ok"});
}

TEST_F(Resize, TheHubFollowsOnceItsScreenHasClosed) {
  arrive();
  const Size first = Screen::size();
  const Vec2 gap = cornerGap("Button_exit");
  play({"tap Button_pack", "wait 1"});
  resize(kWide);
  EXPECT_EQ(Screen::size(), first);

  play({"tap Button_return", "wait 2"});
  EXPECT_EQ(Screen::size(), kWide);
  EXPECT_EQ(cornerGap("Button_exit"), gap);
  // Taps find their buttons in the new layout too.
  play({"tap Button_gobattle", "until Button_start 20"});
}

TEST_F(Resize, ABattleFollowsInMidFightButNotUnderItsPause) {
  arrive();
  play({"battle 1", "wait 1"});
  const Vec2 gap = cornerGap("Button_Pause");
  const float jumpGap = cornerGap("Button_Jump").x;
  resize(kWide);
  EXPECT_EQ(cornerGap("Button_Pause"), gap);
  EXPECT_EQ(cornerGap("Button_Jump").x, jumpGap);

  pause();
  resize(kTall);
  // The new size waits: the screen keeps the wide one until the pause is closed.
  EXPECT_EQ(Screen::size(), kWide);
  play({"tap close_Button", "wait 0.5"});
  EXPECT_EQ(Screen::size(), kTall);
  EXPECT_EQ(cornerGap("Button_Pause"), gap);
  // The screen is 720 high now, so the panel has moved up with its top edge.
  EXPECT_GT(rectOf("hero_Panel").y, 600);
  EXPECT_EQ(play("fight")["result"], wire::Value("win"));
}

}  // namespace
}  // namespace dusk::test
