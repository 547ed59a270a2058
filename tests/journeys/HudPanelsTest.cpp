// What the HUD shows, and its offers and prompts.

#include <fmt/format.h>

#include "HudJourney.h"
#include "battle/task/TaskMgr.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "engine/render/DrawNode.h"
#include "guide/GuideConfig.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Battle.h"
#include "server/model/Player.h"

namespace dusk::test {
namespace {

using HudPanels = HudJourney;

TEST_F(HudPanels, TheEnemyBarCountsFifthsAndFollowsTheLastOneHit) {
  arrive();
  enterQuietField();
  MonsterBase& elite = dummy(Monster_Type::Elite, 1000);
  MonsterBase& boss = dummy(Monster_Type::Boss, 500);
  // Full life set again still counts as a hit: it brings up the elite's bar although the boss was
  // made later.
  setHp(elite, 1000);
  play("wait 0.5");
  EXPECT_TRUE(sees("\"靶子 - 精英\""));
  EXPECT_EQ(textOf("Image_Boss2", "Text_BossLvNum"), "7");

  // Each row is life, bars left and percent of the front bar. A bar is a fifth of 1000, so 850 is
  // four full bars and 50 of 200, which reads X5 at 25%. An exact multiple such as 800 is four
  // full bars, not a fifth one at zero.
  const int cases[][3] = {{1000, 5, 100}, {850, 5, 25},  {800, 4, 100}, {600, 3, 100},
                          {402, 3, 1},    {400, 2, 100}, {200, 1, 100}, {10, 1, 5}};
  for (const auto& [hp, count, percent] : cases) {
    SCOPED_TRACE(hp);
    setHp(elite, hp);
    EXPECT_EQ(textOf("Image_Boss2", "bloodNum_Text"), fmt::format("X{}", count));
    EXPECT_EQ(widget<LoadingBar>("Image_Boss2", fmt::format("BossBloodBar{}", count)).percent(), percent);
    EXPECT_FALSE(sees(fmt::format("Image_Boss2/BossBloodBar{}", count + 1)));
  }

  // The boss loses one point to become a target of its own. The kill then touches the elite last,
  // yet the elite's bar must go and the boss's name must show.
  setHp(boss, 499);
  kill(elite);
  play("wait 0.5");
  EXPECT_TRUE(sees("\"靶子 - Boss\""));
  EXPECT_FALSE(sees("Image_Boss2"));
  kill(boss);
  play("wait 0.2");
  EXPECT_FALSE(sees("Image_Boss1"));
}

TEST_F(HudPanels, TheHeroPanelWarnsOfLowLifeAndNoAmmunitionAndFollowsTheLevel) {
  arrive();
  enterQuietField();
  // The order of the cases matters, since a life of 0 leaves the warning as it was: off at the
  // start, but still on after 109. Of 1000, 109 turns it on and 110 turns it off.
  for (const auto& [hp, warns] : {std::pair(0, false), {110, false}, {109, true}, {0, true}, {110, false}}) {
    hud().updateHpLabel(hp, 1000);
    EXPECT_EQ(sees("bloodLack"), warns) << hp;
  }
  // Only the larger number is shortened: 2000000 is 200 times 万 (ten thousand), while 999999 keeps
  // its digits.
  hud().updateHpLabel(999999, 2000000);
  EXPECT_EQ(textOf("Text_BloodNum"), "999999/200万");

  // The finger stays down until both counts read 0, and is lifted before the tap that clears the
  // mark.
  play("down 0 700 450");
  await([] { return textOf("Text_BulletNum") == "0/0"; }, 200);
  EXPECT_TRUE(hero().isBulletLackShown());
  play({"up 0", "tap Image_BulletAddBg"});
  EXPECT_FALSE(hero().isBulletLackShown());

  while (PlayMgr::getInstance().getPlayerLv() == 10) PlayMgr::getInstance().addPlayerExp(100);
  // The loop above ends with the first gain that leaves level 10, so the label must show exactly
  // the next level.
  EXPECT_EQ(textOf("Text_Lv"), "11");
}

TEST_F(HudPanels, TheComboComesWithTheSecondKillAndATipIsNotRepeated) {
  arrive();
  enterQuietField();
  hero().addComboNum();
  play("wait 0.3");
  // A single kill is no combo yet; the panel appears with the second and starts at 2.
  EXPECT_FALSE(sees("combo_bg"));
  hero().addComboNum();
  play("wait 0.3");
  EXPECT_TRUE(sees("combo_bg"));
  EXPECT_EQ(textOf("combo_num"), "2");

  // The second telling comes a second after the first. The two waits also outlast the combo, so
  // the last check covers both.
  for (int told = 0; told < 2; ++told) {
    hud().updateTipLabel("装备背包已满");
    EXPECT_TRUE(sees("\"装备背包已满\""));
    play("wait 1");
  }
  EXPECT_FALSE(sees("\"装备背包已满\"") || sees("combo_bg"));
}

TEST_F(HudPanels, TheMinimapFitsTheLevelAndShowsTheLiving) {
  arrive();
  enterQuietField();
  const Rect background = widget("Image_MiniMapBg").worldRect();
  // The map is drawn at a sixteenth of its size with 15 added: a level 3200 wide gives 200 + 15 =
  // 215.
  EXPECT_EQ(background.width, tools().map().size().width / 16 + 15);
  EXPECT_EQ(widget("Button_Pause").worldRect().right(), background.x);

  dummy(Monster_Type::Normal, 10);
  dummy(Monster_Type::Boss, 10);
  play("wait 0.1");
  // This refers to the drawer's own list, so the count after the killing reads what is drawn then,
  // not a copy.
  const auto& marks = widget<DrawNode>("heroDrawer").shapes();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].color, Color(255, 255, 0));
  EXPECT_EQ(marks[1].color, Color(255, 0, 0));
  // The boss stands 400 to the right of the hero, which is 25 on the minimap.
  EXPECT_NEAR(widget<Node>("spr_bossLight").position().x, (hero().position().x + 400) / 16, 3);
  killMonsters();
  play("wait 0.1");
  EXPECT_EQ(marks.size(), 1u);
  EXPECT_FALSE(sees("spr_bossLight"));
}

TEST_F(HudPanels, TheCountdownCallsBackOnlyIfItReachesOneAndBarsThePause) {
  arrive();
  enterQuietField();
  int passes = 0;
  // The count is not reset between the cases, so the expected number is a running total: 1.2 is
  // too short for the callback, 1.4 is long enough.
  for (const auto& [stay, expected] : {std::pair(1.2, 0), {1.4, 1}}) {
    hud().createEndTimerDownAction([&] { ++passes; });
    pressKey("escape");
    pilot().wait(stay);
    hud().cancelEndTimerDown();
    // The extra second would let a callback that survived the cancelling show itself.
    play("wait 1");
    EXPECT_EQ(passes, expected);
    EXPECT_FALSE(sees("endTimer") || sees("StopLayer"));
  }
  // With the countdown gone the pause opens again, so it was the countdown that held back the
  // escape key.
  play({"tap Button_Pause", "until StopLayer 1"});
}

TEST_F(HudPanels, TheBaseDefenceShowsItsGoalTimeAndLivesButNoVehicle) {
  // The hero wears a tank, so a missing zaiju_btn comes from this battle and not from having no
  // vehicle.
  arrive(40, wearing(kTank));
  play({"battle 1 4", "wait 2.5"});
  const int goal = TaskMgr::getInstance().getTask()->finish;
  const std::string goalLine = fmt::format("\"{}秒后基地血量大于等于1\"", goal);
  // Both clocks count the same three seconds: with a goal of 120, 117 would be left while lab_time
  // shows 00:03.
  EXPECT_EQ(textOf("task_time"), clockText(goal - 3));
  EXPECT_EQ(textOf("lab_time"), "00:03");
  tools().getGameControl()->subBlood();
  EXPECT_EQ(textOf("blood_lab"), "9");
  EXPECT_FALSE(sees("zaiju_btn"));
  // Two estimated lines of 25, without a margin of its own.
  EXPECT_EQ(widget<Widget>("contentBg_Panel").contentSize().height, 50);

  // The panel starts open, and each tap turns it over after the state has been checked; the wait
  // lets it finish moving.
  for (const bool open : {true, false, true}) {
    EXPECT_EQ(sees(goalLine), open);
    play({"tap taskBtn_Image", "wait 0.6"});
  }
}

TEST_F(HudPanels, AHurtHeroIsPromptedToHealOnceAndInFull) {
  arrive(10, [](server::Call& call) {
    // With its id erased the guide counts as not yet done, so this character can meet it.
    std::erase(call.player().character().GuideIds, GuideStep::GuideType(Guide::USE_ADDHP_SKILL));
  });
  enterQuietField();
  setHp(hero(), 1);
  // The key is never released, so the hero standing still later on shows that the prompt stopped
  // him.
  play({"key d down", "wait 0.2"});
  EXPECT_EQ(GuideConfig::SECTION(), Guide::None) << "there is no enemy yet";
  dummy(Monster_Type::Normal, 10);
  play("wait 0.5");
  EXPECT_EQ(GuideConfig::SECTION(), Guide::USE_ADDHP_SKILL);
  EXPECT_FALSE(hero().moving);

  // While the prompt is up this key must do nothing; the next one, 2, is let through and heals.
  pressKey("f");
  EXPECT_EQ(tools().usePropNum(item::kLifePotion), 0) << "the mask applies to keys";
  pressKey("2");
  play("wait 1");
  EXPECT_EQ(hero().attr.getHpPercent(), 100);
  EXPECT_TRUE(GuideStep::isDone(Guide::USE_ADDHP_SKILL));
}

// Battles in which the second hero dies and a revival is offered. loseThePartner sets up what the
// player can pay with and leaves the offer open over a paused battle, which is where each test
// begins.
class PartnerRevival : public HudJourney {
 protected:
  void loseThePartner(int cards, int gold) {
    arrive(20, [=](server::Call& call) {
      if (cards > 0) call.player().grant(item::kPartnerReviveCard, cards);
      call.player().user().Gold = gold;
    });
    play({"battle 1", "wait 1"});
    EXPECT_FALSE(sees("headIconGray2_Panel"));
    offerAfterDeath();
  }

  // Ends with the offer still open and the game paused; the caller has to answer it.
  void offerAfterDeath() {
    kill(partner());
    EXPECT_TRUE(sees("hadDead_Image"));
    play({"until clickAlive_Image 2", "tap clickAlive_Image"});
    EXPECT_EQ(status(), GameStatus::Paused);
  }

  // The clock shows whole seconds, so 1.5 seconds must change its text if the battle runs. A
  // running battle moves on by that much.
  bool battleRuns() {
    const std::string clock = textOf("lab_time");
    play("wait 1.5");
    return textOf("lab_time") != clock;
  }

  // Looked up anew on each call, so no reference is held across a death or a revival.
  static MonsterBase& partner() { return *MonsterFactory::getInstance().getHeros().at(1); }
};

TEST_F(PartnerRevival, IsPaidByCardThenByGoldAndCanBeTriedAgainAfterARefusal) {
  // One card and 5 gold pay for exactly two revivals, the card first. The last pass of the loop
  // leaves a third offer open with nothing to pay it.
  loseThePartner(1, 5);
  for (const char* price : {"\"1个队友复活卡\"", "\"5金币\""}) {
    EXPECT_TRUE(sees(price));
    EXPECT_FALSE(battleRuns());
    play("tap confirm_Button");
    await([] { return partner().alive; });
    EXPECT_FALSE(sees("clickAlive_Image") || sees("hadDead_Image"));
    offerAfterDeath();
  }
  EXPECT_EQ(Data::getInstance().getGoldNum(), 0);

  Data::getInstance().updateUserGoldNum(5);  // which the server knows nothing of
  // The client now believes it can pay and the server refuses. The battle must go on, with the
  // partner still dead and the button there for another try.
  play("tap confirm_Button");
  EXPECT_TRUE(battleRuns());
  EXPECT_FALSE(partner().alive);
  EXPECT_TRUE(sees("clickAlive_Image"));
}

TEST_F(PartnerRevival, WithoutTheGoldARechargeIsOfferedWhileTheBattleWaits) {
  // 4 gold is one short of the price of 5.
  loseThePartner(0, 4);
  const char* offer = "\"您当前金币不足，是否前往充值？\"";
  play({"tap confirm_Button", "wait 0.3"});
  EXPECT_TRUE(sees(offer));
  // This closes only the recharge offer. The revival offer below it still holds the battle, until
  // the second cancel.
  play({"tap cancel_Button", "wait 0.3"});
  EXPECT_FALSE(sees(offer));
  EXPECT_FALSE(battleRuns());

  play({"tap cancel_Button", "wait 0.3"});
  EXPECT_TRUE(battleRuns());
  EXPECT_EQ(status(), GameStatus::Battle);
  EXPECT_TRUE(sent(Revive::kCommand).empty());
}

}  // namespace
}  // namespace dusk::test
