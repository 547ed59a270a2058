/*
 * Plays the skill page and the title page by touch: learning, upgrading, equipping by button or
 * drag, and wearing a title. Each test stocks the server's record before entering, acts on the
 * screen, then compares the equipped slots, the shown texts and the requests sent. Most end with a
 * fresh login that must show the same state.
 */
#include "journeys/BackpackJourney.h"
#include "player/DataHelper.h"
#include "rules/formulas/Skills.h"
#include "rules/protocol/commands/Skills.h"
#include "server/model/BattleRecords.h"
#include "server/model/Titles.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;

// The equipped skills are read as four slots in order, where 0 stands for an empty one.
class SkillsJourney : public BackpackJourney {
 protected:
  static void giveStones(server::Call& call) { give(call, item::kSkillStone, 200); }
  // Its active skill 11 and its passive skill 2 lie first on the pages.
  static void teach(server::Call& call) {
    auto& learned = call.player().hero(kLeadHero).SkillList;
    learned.insert(learned.end(), {{11, 3}, {2, 2}});
  }
  void openSkills(const Edit& stock) {
    enterHub(30, stock);
    tap("Button_skill");
  }
  // Touches the middle of a node, holds, moves a little sideways and then to the target before
  // letting go. The default hold is long enough to pick a skill up; 0.1 is not.
  void drag(std::string_view from, Vec2 to, Seconds hold = 0.4) {
    const Vec2 start = node(from).worldRect().center();
    play(fmt::format("down 1 {} {}", start.x, start.y));
    play(fmt::format("wait {}", hold));
    play(fmt::format("move 1 {} {}", start.x + 40, start.y));
    play(fmt::format("move 1 {} {}", to.x, to.y));
    play({"up 1", "wait 1"});
  }
  static Vec2 middleOf(std::string_view name) { return node(name).worldRect().center(); }
};

TEST_F(SkillsJourney, ASkillIsLearnedUpgradedEquippedAndTakenOffByButton) {
  openSkills(giveStones);
  tap("skillCell1_Image");
  EXPECT_EQ(text("skillState_Text"), "未学习");
  tap("learn_Button");
  // Which skill lies in the first cell is not fixed here, so its id is taken from the request.
  const int learned = last<LearnSkill>().SkillId;
  EXPECT_EQ(text("skillCell1_Image/Lv_Text"), "LV.1");
  tap("upGrade_Button");
  EXPECT_EQ(text("sillLevel_Text"), "2");
  EXPECT_LT(DataHelper::countOwned(item::kSkillStone), 200);

  tap("equip_Button");
  // The new skill takes the last slot and pushes out skill 1, which returns to the first cell at
  // level 1.
  EXPECT_THAT(hero().equippedSkills(), ElementsAre(8, 9, 10, learned));
  EXPECT_EQ(text("skill4_Image/Lv_Text"), "LV.2");
  EXPECT_EQ(text("skillCell1_Image/Lv_Text"), "LV.1") << "the displaced skill takes its place";

  tap("player2_Image");
  tap("skill2_Image");
  tap("unLoad_Button");
  // Taking off the second slot leaves a 0 there; the other skills do not move up.
  EXPECT_THAT(hero(2).equippedSkills(), ElementsAre(8, 0, 10, 1));
  expectSameAfterLogin();
}

TEST_F(SkillsJourney, AShortageSendsNothingAndAReplyCountsBeforeItsEffectEnds) {
  // Exactly the price of raising skill 8 to level 2, so the first upgrade succeeds and the second
  // finds no stones.
  openSkills([](server::Call& call) { give(call, item::kSkillStone, findSkill(call.tables, 8, 2)->Num); });
  // So short a wait ends after the reply but before the effect: the record already says 2 while
  // the text still says 1.
  play({"tap upGrade_Button", "wait 0.1"});
  EXPECT_EQ(levelOfSkill(hero().SkillList, 8), 2);
  EXPECT_EQ(text("sillLevel_Text"), "1");
  play({"wait 1", "tap upGrade_Button", "until \"电磁石数量不足!\" 1"});
  EXPECT_EQ(sent(UpgradeSkill::kCommand).size(), 1u);
  expectSameAfterLogin();
}

TEST_F(SkillsJourney, AButtonThatAnotherFingerHidesDoesNotFireOnRelease) {
  openSkills(teach);
  tap("skillCell1_Image");
  // Read while the button shows, because the second finger's tap on an unlearned skill hides it.
  const Vec2 button = middleOf("equip_Button");
  play(fmt::format("down 1 {} {}", button.x, button.y));
  tap("skillCell3_Image");  // not learned
  play({"up 1", "wait 1"});
  EXPECT_THAT(sent(SetSkillSlot::kCommand), testing::IsEmpty());
}

TEST_F(SkillsJourney, ALongPressDragsSkillsIntoAndOutOfTheSlots) {
  openSkills(teach);
  drag("skillCell1_Image", middleOf("skill1_Image"), 0.1);
  drag("skillCell3_Image", middleOf("skill3_Image"));
  EXPECT_THAT(sent(SetSkillSlot::kCommand), testing::IsEmpty())
      << "too short a press, and a skill not learned";

  // Let go 40 units left of the slot's middle, which still counts as the slot. Skill 11 replaces
  // skill 10 there.
  drag("skillCell1_Image", middleOf("skill3_Image") - Vec2(40, 0));
  EXPECT_THAT(hero().equippedSkills(), ElementsAre(8, 9, 11, 1));
  drag("skillCell2_Image", middleOf("skill1_Image"));
  // Unlike the two drags above, this one is sent and the server refuses it, so the skill must stay
  // in its cell.
  EXPECT_EQ(sent(SetSkillSlot::kCommand).back().reply->error(), ErrorCode::WrongSkillSlot);
  EXPECT_TRUE(sees("skillCell2_Image/icon_Image"));

  // Dropped on the right panel a skill keeps its slot, so 8 stays; dropped on the pages it is
  // taken off, so 9 goes.
  drag("skill1_Image", middleOf("right_Panel"));
  drag("skill2_Image", middleOf("skill_PageView"));
  EXPECT_THAT(hero().equippedSkills(), ElementsAre(8, 0, 11, 1));
  EXPECT_FALSE(sees("dragged_Image"));
  expectSameAfterLogin();
}

// A skill that goes into an empty slot, by button or by drag, leaves no gap among the other skills.
TEST_F(SkillsJourney, ASkillThatFillsAnEmptySlotLeavesNoGapOnThePages) {
  openSkills(teach);
  const auto firstPlaceHoldsASkill = [&] { return sees("skillCell1_Image/icon_Image"); };
  // Each pass fills the slot it emptied, so the second can start by taking a skill off again.
  for (const bool byDrag : {false, true}) {
    tap("skill2_Image");
    tap("unLoad_Button");
    ASSERT_EQ(hero().equippedSkills()[1], 0);
    if (byDrag) {
      drag("skillCell1_Image", middleOf("skill2_Image"));
    } else {
      tap("skillCell1_Image");
      play({"tap equip_Button", "wait 1"});
    }
    EXPECT_NE(hero().equippedSkills()[1], 0) << byDrag;
    EXPECT_TRUE(firstPlaceHoldsASkill()) << byDrag;
  }
  expectSameAfterLogin();
}

TEST_F(SkillsJourney, ATitleWornFromTheBackpackRaisesThePowerShownThere) {
  constexpr int kFiftyRifles = 1;
  openBackpack(30, [](server::Call& call) {
    // Just the number the title asks for, shown as 50/50 below.
    call.player().character().GunsObtained[GUN_TYPE::RIFLE] = 50;
    call.record<server::TitleRecord>().Announced = {kFiftyRifles};
    call.player().user().Title = 27;  // One that adds no power; the backpack's button needs some title.
  });
  const int power = shownPower();
  tap("change_Button");
  EXPECT_EQ(text("Text_tiaojian"), "累计获得自动步枪\n已获得50/50");
  tap("Image_2");
  EXPECT_EQ(text("Button_ok"), "未获得");
  // The button can be tapped for a title not yet obtained, but nothing may be sent.
  tap("Button_ok");
  EXPECT_THAT(sent(WearTitle::kCommand), testing::IsEmpty());

  tap("Panel_bg1/Image_1");
  tap("Button_ok");
  EXPECT_EQ(text("Button_ok"), "卸下");
  tap("TitleLayer/Button_return");
  EXPECT_EQ(Data::getInstance().getUserData().Title, kFiftyRifles);
  EXPECT_GT(shownPower(), power);
  expectSameAfterLogin();
}

}  // namespace
}  // namespace dusk::test
