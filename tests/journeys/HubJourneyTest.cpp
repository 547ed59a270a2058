#include "engine/scene/Director.h"
#include "support/JourneyTest.h"

namespace dusk::test {
namespace {

class HubJourney : public JourneyTest {
 protected:
  void enterHubAs(std::string_view account) {
    play({account, "until hadKnow_Button", "wait 0.5", "tap hadKnow_Button", "wait 0.5", "tap Button_login",
          "until Button_pack 30", "wait 3"});
  }
};

TEST_F(HubJourney, AVeteranWalksToThePortalAndBackInEveryWindow) {
  for (const Size window : {Size{960, 640}, Size{1136, 640}, Size{1024, 768}}) {
    options.dataDir = data.path() / std::to_string(static_cast<int>(window.width));
    options.frameSize = window;
    launch();
    enterHubAs("account 40");
    EXPECT_TRUE(sees("\"Lv.40\"") && sees("Button_zaiju") && sees("passerby") && sees("Ticker"));
    EXPECT_FALSE(sees("OpenLevelLayer"));

    play({"tap Button_gobattle", "until Panel_goBattle", "until PointLayer", "wait 1.5"});
    EXPECT_FALSE(sees("IndexScene"));
    play({"tap Button_return", "until hero", "wait 0.5"});
    EXPECT_TRUE(sees("portal"));
    EXPECT_EQ(sent(10).size(), 2);
  }
}

TEST_F(HubJourney, TheFirstVictoryUnlocksTheForgeInPlaceOfReopeningStageSelect) {
  enterHubAs("account 1");
  EXPECT_FALSE(sees("Button_recast"));
  play({"tap Button_gobattle", "until Button_start", "wait 1", "tap Button_start", "wait 8"});
  ASSERT_EQ(play("fight 200")["result"], "win");
  play({"until OpenLevelLayer 40", "wait 3"});
  EXPECT_FALSE(sees("PointLayer"));

  play({"tap close_Button", "until Button_recast", "wait 0.5"});
  EXPECT_FALSE(sees("OpenLevelLayer"));
  EXPECT_TRUE(sees("\"Lv.2\""));
}

TEST_F(HubJourney, ANewcomerIsToldWhenTheArsenalOpensAndAskedBeforeLeaving) {
  enterHubAs("account 1");
  EXPECT_FALSE(sees("Button_skill"));
  play({"tap npc_arsenal", "until \"（6级开启）\"", "wait 0.5", "tap 480 60", "wait 0.5"});
  EXPECT_FALSE(sees("OpenLevelLayer"));

  play({"tap Button_exit", "until \"是否退出游戏？\"", "wait 0.5", "tap cancel_Button", "wait 0.5"});
  EXPECT_FALSE(pilot().director().quitRequested());
  play({"tap Button_exit", "wait 0.5", "tap confirm_Button", "wait 0.5"});
  EXPECT_TRUE(pilot().director().quitRequested());
}

TEST_F(HubJourney, ThePilotRefusesWhatItCannotSetUp) {
  const auto accepts = [this](std::string_view line) { return pilot().run(line)["ok"] == wire::Value(true); };
  EXPECT_FALSE(accepts("account 0") || accepts("account 999") || accepts("open Point"));
  enterHubAs("account 5");
  EXPECT_FALSE(accepts("account 6") || accepts("open Nowhere"));
  play({"open point", "until PointLayer"});
}

}  // namespace
}  // namespace dusk::test
