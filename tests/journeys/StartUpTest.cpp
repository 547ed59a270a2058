/*
 * Plays the way from the login to the first guide steps: the notice, the choice of a world, the
 * naming of the character and the return into an unfinished tutorial. `enter` starts each login,
 * `typeName` fills the name panel, and `awaitStep` shows that the game went on.
 */
#include "NewcomerJourney.h"
#include "core/state/FileHelper.h"
#include "engine/widget/TextField.h"
#include "pilot/Sight.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Profile.h"

namespace dusk::test {
namespace {

class StartUpTest : public NewcomerJourney {
 protected:
  // Sets the text on the field directly once the panel is there. The cast to a reference throws if
  // the node is not a text field.
  void typeName(std::string_view name) {
    play("until Button_ok");
    dynamic_cast<TextField&>(*pilot::findOnScreen({"TextField"})).setText(name);
  }
  static const std::string& name() { return Data::getInstance().getPlayerName(); }
};

TEST_F(StartUpTest, TheNoticeShowsOnceAndEachWorldHasItsOwnCharacter) {
  play({"account 9", "until hadKnow_Button"});
  enter();
  play("until Button_pack 30");
  // The account's level 9 belongs to the first world; the second world below shows a new character
  // at level 1.
  EXPECT_EQ(Data::getInstance().userList.Lv, 9);

  launch();
  play("wait 0.5");
  EXPECT_FALSE(sees("hadKnow_Button"));
  play({"tap Image_dibg", "wait 0.5", "tap Button_2", "wait 0.5"});
  EXPECT_TRUE(sees("\"黎明二区\""));
  play({"tap Button_login", "until Button_ok"});
  EXPECT_EQ(Data::getInstance().userList.Lv, 1);
}

TEST_F(StartUpTest, ANameConfirmedAtOnceStillWaitsForHeroesAndToken) {
  enter();
  typeName("快 手");
  // At once: the pilot's `tap` would wait for the panel to stop sliding.
  pilot().tap(*pilot::findOnScreen({"Button_ok"}));
  // Proves that the lists were still loading when the name was confirmed, which is the case under
  // test.
  ASSERT_TRUE(Data::getInstance().LoadList) << "the tap came too late to show anything";
  awaitStep(Guide::BASE_GUIDE, 1);
  // The space inside the typed name is dropped.
  EXPECT_EQ(name(), "快手");
  EXPECT_NE(PlayMgr::getInstance().getHeroIdData(kLeadHero), nullptr);
}

TEST_F(StartUpTest, ABlankNameStaysAndARefusedOneGoesOnWithTheDefault) {
  enter();
  typeName("  ");
  const std::string given = name();
  play({"wait 0.5", "tap Button_ok", "until \"请输入正确的昵称\"", "wait 0.4"});
  // The complaint stands clear of the question that it answers.
  const Node* toast = pilot::findOnScreen({"AlertBar"});
  const Node* dialog = pilot::findOnScreen({"Image_bg"});
  ASSERT_TRUE(toast && dialog);
  const Node* background = toast->children().front();
  EXPECT_FALSE(background->worldRect().intersects(dialog->worldRect()));
  typeName("<red>");
  play("tap Button_ok");
  awaitStep(Guide::BASE_GUIDE, 1);
  // Only the second name was sent: the blank one was stopped on the client, and the refused one
  // left the default in place.
  EXPECT_EQ(sent(SetName::kCommand).size(), 1u);
  EXPECT_EQ(name(), given);
}

TEST_F(StartUpTest, QuittingTheTutorialBattleLeadsBackIntoItWithTheTaughtControls) {
  enterTutorialBattle();
  EXPECT_THAT(sent(SetName::kCommand), testing::IsEmpty()) << "the name was left as it was";
  followTo(Guide::BASE_GUIDE, 3);
  FileHelper::setFileData([](LocalSettings& config) { config.ShootType = ControlStyle::Buttons; });

  enterAgain();
  // Although step 3 was reached before, the tutorial starts again from its first step.
  awaitStep(Guide::BASE_GUIDE, 1);
  followTo(Guide::OPEN_BAG_AND_USE_WEAPON, 1);
}

}  // namespace
}  // namespace dusk::test
