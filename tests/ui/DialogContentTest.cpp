/*
 * Opens the dialogs that carry text, counts, typed input, choices, rewards and rules, and checks
 * how each lays out its content and what it hands to its callback. Dialogs made through
 * NoticLayerWidget queue up, so several tests create all of theirs first and then walk through
 * them, with confirm() closing one and waiting for the next. Callbacks append to the events list,
 * whose order shows which dialog answered and with what.
 */
#include "engine/base/AssetError.h"
#include "engine/input/Keyboard.h"
#include "ui/UiTest.h"
#include "ui/dialog/BrokenFileNotice.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/dialog/RuleLayer.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogContentTest : public UiTest {
 protected:
  // The tap gives the field the focus; the text then arrives one byte at a time, as separate
  // keyboard events.
  void type(std::string_view field, std::string_view text) {
    tap(field);
    for (const char& byte : text) Director::getInstance().keyboard().typed.emit({&byte, 1});
  }
  // The wait is long enough for the closed dialog to go and the next one in the queue to appear,
  // so a test can look at that one straight away.
  void confirm() {
    tap("confirm_Button");
    wait(0.5);
  }
  std::function<void(int)> noteCount() {
    return [this](int count) { events.push_back(std::to_string(count)); };
  }
  // Template dialogs put a RichText inside Notic_Text, so the sentence is read from that child and
  // not from the label's own text. The cast to a reference throws if the first child is of another
  // type.
  RichText& sentence() { return dynamic_cast<RichText&>(*widget("Notic_Text").children().at(0)); }
};

TEST_F(DialogContentTest, ShortTextsAreCentredAndLongOnesIndented) {
  const std::string longText = "解散军队之后所有成员都将离开军队，确定要解散吗？";
  NoticLayerWidget::createPureText({"是否退出游戏？"});
  NoticLayerWidget::createPureText({longText, TextColor::red});
  NoticLayerWidget::createChangeableWithType(NoticTextTemplate::DoubleTraining, {{"5黄金"}, {"加倍"}});
  // With keepOpenOnConfirm the callback runs but the dialog stays, which is why the handle is
  // still set at the end of the test.
  const Handle kept = &NoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::LeaveInstructor, {{"铁山"}, {"断绝"}, {"24小时"}},
      {.onConfirm = note("kept"), .keepOpenOnConfirm = true});
  wait(0.3);
  // A text that fits on one line is centred. A longer one is aligned left and gets four spaces in
  // front, as the next dialog shows; template sentences follow the same rule for the indent.
  EXPECT_EQ(widget("Notic_Text").style().align, HAlign::Center);
  confirm();
  EXPECT_EQ(widget("Notic_Text").text(), "    " + longText);
  EXPECT_EQ(widget("Notic_Text").style().align, HAlign::Left);
  confirm();
  EXPECT_EQ(sentence().shownText(), "是否花费5黄金加倍该训练奖励？");
  EXPECT_EQ(sentence().lineCount(), 1);
  confirm();
  EXPECT_EQ(sentence().shownText(), "    是否确定与铁山教官断绝关系？（断绝关系后，24小时内不能拜师哦！）");
  EXPECT_LE(sentence().textSize().width, 490);
  confirm();
  EXPECT_THAT(events, ElementsAre("kept"));
  EXPECT_TRUE(kept);
}

// Both ways out of a notice about a broken file lead to the same place: it offers one, under its text.
TEST_F(DialogContentTest, ABrokenFileNoticeHasOneButtonInTheMiddle) {
  showBrokenFileNotice(AssetError("resource/IndexScene.csb", "cut short"), note("closed"));
  wait(0.3);
  EXPECT_EQ(shown("cancel_Button"), nullptr);
  // With no cancel button beside it, the confirm button has to move under the middle of the text.
  // One unit of rounding is allowed.
  EXPECT_NEAR(widget<Button>("confirm_Button").worldRect().center().x,
              widget("Notic_Text").worldRect().center().x, 1);
  EXPECT_THAT(widget("Notic_Text").text(), testing::HasSubstr("resource/IndexScene.csb"));
  confirm();
  EXPECT_THAT(events, ElementsAre("closed"));
  EXPECT_EQ(shown("confirm_Button"), nullptr);
}

TEST_F(DialogContentTest, TheShopChooserCountsWithinItsLimitsAndColoursThePrice) {
  NoticLayerWidget::createAddAndSub({"药水", 10, "金币", 25}, {noteCount()});
  wait(0.3);
  // The count starts at 1 and can't go below it, so this tap changes nothing. The next one makes
  // it 2, at a cost of 2 * 10 = 20, which the 25 held still cover. A third unit costs 30 and turns
  // the price red.
  tap("sub_Button");
  tap("add_Button");
  EXPECT_EQ(widget("needMoney_Text").text(), "20");
  EXPECT_EQ(widget("needMoney_Text").textColor(), TextColor::green);
  tap("add_Button");
  EXPECT_EQ(widget("needMoney_Text").textColor(), TextColor::red);
  // Far more taps than the limit allows: the count has to stop at 999.
  for (int i = 0; i < 1000; ++i) tap("add_Button");
  confirm();
  EXPECT_THAT(events, ElementsAre("999"));
}

TEST_F(DialogContentTest, TheCallerDrivenChooserArrangesItsCostLines) {
  // In this kind of chooser the buttons report to the caller and leave the count alone; it changes
  // when the caller passes a new state to updateAddAndSubType2. Without a money cost that line is
  // hidden and the other cost takes the place at x 226; with both they stand side by side.
  auto& dialog = NoticLayerWidget::createAddAndSubType2({.costLabel = "金币：",
                                                         .amounts = {.otherCost = 1},
                                                         .otherCostLabel = "玉：",
                                                         .otherHeld = 1,
                                                         .onAdd = note("+")},
                                                        {noteCount()});
  wait(0.3);
  EXPECT_FALSE(shown("needMoneyDesc_Text"));
  EXPECT_EQ(widget("needOtherPropDesc_Text").position(), Vec2(226, 24));
  // No onTyped was given, so the number field doesn't accept the focus.
  tap("numInpu_Text");
  EXPECT_FALSE(Director::getInstance().keyboard().focus);
  tap("add_Button");
  EXPECT_EQ(widget("num_Text").text(), "1");

  dialog.updateAddAndSubType2({.count = 3, .cost = 20, .moneyHeld = 19, .otherCost = 1});
  EXPECT_EQ(widget("needMoneyDesc_Text").position(), Vec2(325, 24));
  EXPECT_EQ(widget("needOtherPropDesc_Text").position(), Vec2(148, 24));
  // 19 held against a cost of 20 is one short.
  EXPECT_EQ(widget("needMoney_Text").textColor(), TextColor::red);
  confirm();
  EXPECT_THAT(events, ElementsAre("+", "3"));
}

TEST_F(DialogContentTest, OnlyAWholeCountInRangeCanBeTyped) {
  // Declared before the dialog exists because onTyped refers to it; the handle is filled by the
  // assignment below, before any typing can happen.
  Handle<NoticDialog> dialog;
  const auto onTyped = [&](int count) { dialog->updateAddAndSubType2({.count = count}); };
  dialog = &NoticLayerWidget::createAddAndSubType2({.onTyped = onTyped}, {noteCount()});
  wait(0.3);
  // What isn't a whole number gets one message, and a whole number outside 1 to 999 gets the
  // other. The last entry is too large for a 32-bit int and must still count as out of range, not
  // wrap round or pass for a malformed number.
  const std::pair<const char*, const char*> refused[] = {{"1.5", "请输入正确数字！"},
                                                         {"0", "请输入1~999的数字！"},
                                                         {"abc", "请输入正确数字！"},
                                                         {"99999999999", "请输入1~999的数字！"}};
  for (const auto& [typed, answer] : refused) {
    type("numInpu_Text", typed);
    Director::getInstance().keyboard().key.emit("return", true);
    EXPECT_EQ(toast(), answer) << typed;
    // A refused entry leaves the count as it was and empties the field, so the next round starts
    // clean.
    EXPECT_EQ(widget("num_Text").text(), "1");
    EXPECT_EQ(widget<TextField>("numInpu_Text").text(), "");
  }
  // No return key this time: the tap on the confirm button has to take over the typed text before
  // the count is reported.
  type("numInpu_Text", "12");
  confirm();
  EXPECT_THAT(events, ElementsAre("12"));
}

TEST_F(DialogContentTest, InputAndQualityDialogsConfirmWithWhatWasEntered) {
  std::vector<int> qualities;
  NoticLayerWidget::createInputConfirm({.need1 = NoticNeed{{"等级："}, {"35"}}},
                                       {[this](const std::string& text) { events.push_back(text); }});
  NoticLayerWidget::createMultipleChoice(NoticBatch::SellEquip, {1, 5},
                                         {[&](const auto& set) { qualities = set; }});
  wait(0.3);
  // The value follows its label whatever the label's width. The second need wasn't given, so its
  // background stays hidden.
  EXPECT_GT(widget("needNum1_Text").worldRect().x, widget("needDesc1_Text").worldRect().right());
  EXPECT_FALSE(shown("needDesc2Bg_Image"));
  type("armyName_TextField", "Dusk");
  confirm();
  // The set starts as 1 and 5. These two taps take out 1 and add 3, and the callback gets the rest
  // in ascending order.
  tap("White_CheckBox");
  tap("Blue_CheckBox");
  confirm();
  EXPECT_THAT(events, ElementsAre("Dusk"));
  EXPECT_THAT(qualities, ElementsAre(3, 5));
}

TEST_F(DialogContentTest, RewardsAppearAfterTheIntroInARowOrAList) {
  // The id -9 sits between two ordinary rewards, so that an unusual entry can't keep the one
  // behind it from being shown.
  NoticLayerWidget::createReward({{item::kGold, 500}, {ItemId{-9}, 1}, {kRifle, 1}}, {note("taken")});
  NoticLayerWidget::createRewardType2(NoticRewardHeading::Reward, RewardDelta(9, {item::kLifePotion, 2}));
  wait(0.2);
  // This tap falls into the intro, when the dialog doesn't take a confirmation yet; the empty
  // events list proves it was ignored.
  tap("confirm_Button");
  EXPECT_THAT(events, IsEmpty());
  wait(4);
  // A few rewards stand in a centred row and the list stays hidden. The nine of the second dialog
  // go into the list instead.
  EXPECT_FALSE(shown("reward_ListView"));
  EXPECT_EQ(widget<Widget>("equipModelCellBg_Image").get<Text>("Num_Text").text(), "500");
  EXPECT_EQ(widget<Widget>("weaponModelCellBg_Image").get<Text>("Lv_Text").text(), "Lv.1");
  EXPECT_NEAR(widget<RichText>("reward_Row").worldRect().center().x, 480, 1);
  confirm();
  EXPECT_THAT(events, ElementsAre("taken"));
  EXPECT_EQ(widget<ListView>("reward_ListView").itemCount(), 9);
  EXPECT_FALSE(shown("get_Image"));
}

TEST_F(DialogContentTest, TheRulesCloseByATapBesideThemButNotOnThem) {
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "规";
  const Handle rules = &RuleLayer::create({{{thirty}}, {{"短"}}});
  wait(0.3);
  // The thirty characters need more than one line, and the row's height has to follow from that.
  EXPECT_EQ(widget<ListView>("content_ListView").item(0)->contentSize(), Size(604, 54));
  tap("windowTitle_Text");
  wait(0.3);
  EXPECT_TRUE(rules);
  // A point near the corner, outside the window. The tap on the title above hit the window itself
  // and must leave it open.
  tap(Vec2{20, 20});
  wait(0.3);
  EXPECT_FALSE(rules);
}

}  // namespace
}  // namespace dusk::test
