/*
 * Drives the settings window and its neighbours through the running game: named widgets are
 * tapped, and the outcome is read from toasts, widgets, the stored config and the list of sent
 * messages. The fixture opens a window through the navigator and waits after each press, so that
 * the checks run once the screen has reacted.
 */
#include <gmock/gmock.h>

#include "engine/widget/Widgets.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/settings/SettingLayer.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "server/dispatch/Call.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

class SettingsWindowTest : public GameTest {
 protected:
  void open(FuncType screen = FuncType::Set) {
    NavigationMgr::getInstance().jumpToLayer(screen);
    wait(0.5);
  }
  void press(std::string_view name) {
    tap(name);
    wait(0.6);
  }
  void type(std::string_view field, std::string_view text) {
    getWidget<TextField>(scene(), field).setText(text);
  }
  void renameTo(std::string_view name) {
    press("changeName_Button");
    type("newName_TextField", name);
    press("confirm_Button");
    press("confirm_Button");
  }
};

TEST_F(SettingsWindowTest, ChangesCountOnlyOnceSaved) {
  login();
  // The unsaved round has to come first: it leaves the stored config as it was, and the saving
  // round starts from there.
  for (const bool save : {false, true}) {
    open();
    // The second tap on dirKey_CheckBox must leave it selected, since the two boxes are a choice
    // and not toggles.
    for (const char* name : {"music_Switch", "dirKey_CheckBox", "dirKey_CheckBox"}) tap(name);
    EXPECT_TRUE(getWidget<CheckBox>(scene(), "dirKey_CheckBox").isSelected());
    EXPECT_FALSE(getWidget<CheckBox>(scene(), "joyStick_CheckBox").isSelected());
    save ? tap("save_Button") : tap({5, 5});
    wait(0.3);
    EXPECT_EQ(shown("SettingLayer"), nullptr);

    // Starting the game again makes the checks below read what was stored, not what the window
    // left in memory.
    launch();
    login();
    EXPECT_EQ(FileHelper::Config().MusicStatus, !save);
    EXPECT_EQ(FileHelper::Config().DirControl, save ? ControlStyle::Buttons : ControlStyle::Joystick);
    EXPECT_TRUE(FileHelper::Config().AudioStatus);
  }
}

TEST_F(SettingsWindowTest, RenamingUsesTheCardThenGoldThenOffersARecharge) {
  editAccount([](server::Call& call) {
    call.player().user().Gold = 80;
    call.player().grant(item::kRenameCard, 1);
  });
  login();
  open();
  renameTo("夜 行");
  EXPECT_EQ(toast(), "改名成功！");
  // The space typed inside the name is dropped.
  EXPECT_EQ(getWidget<Text>(scene(), "name_Text").text(), "夜行");
  EXPECT_EQ(DataHelper::countOwned(item::kRenameCard), 0);

  // The card paid for the first rename, so only this one costs gold: 80 - 50 = 30.
  renameTo("晨星");
  EXPECT_EQ(toast(), "消耗50金币");
  EXPECT_EQ(data().getGoldNum(), 30);

  // The 30 gold left are below the price of 50, so the rename must stop before any message goes
  // out. Clearing the list first keeps the earlier renames out of the check.
  sent.clear();
  renameTo("太贵");
  EXPECT_THAT(sent, testing::IsEmpty());
  EXPECT_EQ(data().getPlayerName(), "晨星");
}

TEST_F(SettingsWindowTest, ACodeFillsThePackAndBlankInputSendsNothing) {
  login();
  open();
  press("getReward_Button");
  EXPECT_EQ(toast(), "请输入正确的兑换码");
  press("changeName_Button");
  type("newName_TextField", "  ");
  press("confirm_Button");
  EXPECT_EQ(toast(), "请输入正确的昵称");
  press("cancel_Button");
  EXPECT_THAT(sent, testing::IsEmpty());

  const std::size_t stacks = PlayMgr::getInstance().getPack().size();
  type("rewardNum_TextField", "DUSKLINE");
  press("getReward_Button");
  EXPECT_GT(PlayMgr::getInstance().getPack().size(), stacks);
}

TEST_F(SettingsWindowTest, ATipLeadsToItsFeature) {
  login();
  int opened = 0;
  NavigationMgr::getInstance().registerScreen(FuncType::Pack, [&](const ScreenArgs&) {
    ++opened;
    return make<Node>();
  });
  open(FuncType::Strong);
  // Leaving the tab and coming back checks that its list is not filled twice: four tips, not
  // eight.
  for (const char* tab : {"needSilver_Image", "needStronger_Image", "needSilver_Image"}) press(tab);
  const auto& tips = getWidget<ListView>(scene(), "needSilver_ListView");
  ASSERT_EQ(tips.itemCount(), 4);
  tap(tips.item(3)->get("go_Button").worldRect().center());
  awaitReplies();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(shown("StrongerLayer"), nullptr);
}

}  // namespace
}  // namespace dusk::test
