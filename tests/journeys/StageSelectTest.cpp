/*
 * Plays the choice of a stage up to the battle and back: which level is chosen after a win or a
 * retreat, what is locked, and the slider check that can stand before a battle. The chosen level
 * is read from the title on screen.
 */
#include "BattleJourney.h"
#include "SliderCheck.h"
#include "battle/flow/BattleLoading.h"
#include "pilot/Sight.h"
#include "server/model/BattleRecords.h"

namespace dusk::test {
namespace {

class StageSelect : public BattleJourney {
 protected:
  // The pause button can show while the loading layer still lies over the battle, so both are
  // awaited.
  void start() {
    play({"tap Button_start", "until Button_Pause 20"});
    await([] { return !BattleLoading::getLayer(); });
  }

  // The title must be on screen, since the found node is used without a null check.
  std::string chosenName() { return pilot::textOf(*pilot::findOnScreen({"title_name"})); }
};

TEST_F(StageSelect, AWinOpensTheNextLevelAndALossOffersTheSameAgain) {
  arrive();
  play({"open Point", "tap bt2"});
  EXPECT_EQ(chosenName(), "土丘镇·初");
  play({"tap Button_Hard_right", "tap Button_Hard_right", "wait 0.6", "tap Button_start",
        "until \"请先通关前一个难度！\""});
  EXPECT_EQ(requests<EnterStage>().at(0).Id, 2) << "the second tap came while the name rolled";
  play({"tap Button_Hard_left", "wait 0.6"});
  start();
  clearField();
  leaveByExit();
  play({"until card1", "tap card1", "until Button_getReward", "tap Button_getReward"});
  awaitHub();
  EXPECT_EQ(chosenName(), "土丘镇·探");

  play({"tap bt1", "wait 0.5"});
  start();
  EXPECT_EQ(tools().getGameData()->Level, 2);
  // Leaving without a win must bring back the level just played, not the next one.
  pause();
  play("tap leave_Button");
  awaitHub();
  EXPECT_EQ(chosenName(), "土丘镇·初");
  play({"tap chapter2", "tap Button_start", "until \"该关卡尚未解锁\"", "tap Button_return", "wait 0.5"});
  EXPECT_FALSE(sees("Button_start"));
}

TEST_F(StageSelect, TheSliderCheckMustBePassedBeforeTheBattle) {
  arrive(10, [](server::Call& call) { call.record<server::SliderCheck>().Due = true; });
  play({"open Point", "tap Button_start", "until Slider_bg"});
  // Twenty units off the marker fails and six pass, so the check allows some inaccuracy.
  slideToMarker(pilot(), -20);
  EXPECT_TRUE(sees("Slider_bg"));
  // It has no way out but the pass: a tap on the screen beneath goes nowhere.
  EXPECT_FALSE(sees("Button_return"));
  // The pilot touches the covered button's place directly; the slider must keep the tap from
  // reaching it.
  pilot().tap(node("Button_return"));
  play("wait 0.5");
  EXPECT_TRUE(sees("Slider_bg"));
  EXPECT_TRUE(isDrawn("Button_start"));
  slideToMarker(pilot(), -6);
  EXPECT_FALSE(sees("Slider_bg"));
  // The failed slide sent nothing.
  EXPECT_EQ(sent(PassSliderCheck::kCommand).size(), 1u);
  start();
}

}  // namespace
}  // namespace dusk::test
