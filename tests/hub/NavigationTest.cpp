/*
 * Opens screens through jumpToLayer() and checks what is sent, what opens and what closes. A jump
 * can stop at a lock dialog, a toast or an npc's window; otherwise the screen opens at once or
 * after a reply, whose content it receives as payload. registerScreen() makes a screen available
 * under a name, opened collects the openings, and sent holds the commands. Entering the hub sends
 * commands of its own, so tests that look at the whole of sent clear it first.
 */
#include "core/state/Tables.h"
#include "hub/StreetFixture.h"
#include "player/OpenLevelNoticData.h"
#include "ui/text/TextRun.h"

namespace dusk::test {
namespace {

using enum FuncType;

class NavigationTest : public StreetFixture {
 protected:
  // Waits for the replies too, since a screen that asks the server opens only once the answer is
  // in.
  void jump(FuncType id, const ScreenArgs& args = {}) {
    navigator().jumpToLayer(id, args);
    awaitReplies();
  }

  // Has to be called before the jump whose request it is meant to answer.
  void answerWith(std::string_view json) {
    network->replaceReply(ReplyEnvelope::success(wire::Value::parse(json)).toBody());
  }
};

TEST_F(NavigationTest, ALockedScreenTellsItsLevelAndSendsNothing) {
  enterHub(7);
  registerScreen(Task, "tasks");
  sent.clear();
  jump(Task, {.fromNpc = true});
  wait(0.2);
  EXPECT_EQ(textOf("LvLimit_Text"), "（8级开启）");
  EXPECT_EQ(dynamic_cast<Text&>(*shown("LvLimit_Text")).textColor(), TextColor::red);

  // A dialog with the same label and button also announces unlocks, after which the feature counts
  // as open. Closing it at level 7, one short of the 8 required, must not open TASK.
  tap("close_Button");
  wait(0.5);
  EXPECT_FALSE(NavigationMgr::getOpenLevelLayer());
  EXPECT_FALSE(OpenLevelNoticData::getInstance().isOpen(OPEN_LEVEL_TAG::TASK));
  EXPECT_TRUE(sent.empty() && opened.empty());
}

TEST_F(NavigationTest, AScreenThatIsNotRegisteredShowsAToastAndSendsNothing) {
  enterHub();
  // An empty navigator has no screens registered. TimeLimit and the unknown id 99 pass without a
  // word, so the toast can only come from Mail.
  navigator() = {};
  sent.clear();
  jump(TimeLimit);
  jump(static_cast<FuncType>(99));
  EXPECT_EQ(toast(), "");
  jump(Mail);
  EXPECT_EQ(toast(), "该功能尚未开放");
  EXPECT_TRUE(sent.empty());
}

TEST_F(NavigationTest, SendsEachScreensOpeningCommand) {
  // Parameters are compared as dumped text, so the order of their keys matters as well.
  const struct {
    FuncType id;
    int command;
    const char* parameters;
  } cases[] = {{Point, 18, R"({"City":1})"},
               {Task, 12, "{}"},
               {Title, 41, "{}"},
               {Mail, 6, "{}"},
               {Qd, 4, "{}"},
               {Shop, 33, R"({"Type":1})"},
               {Pvp, 46, "{}"},
               {Army, 60, "{}"},
               {Rank, 75, R"({"Ty":1,"Start":1,"End":30})"},
               {Activity, 84, "{}"},
               {ChengJu, 80, "{}"},
               {Chat, 130, R"({"WchatId":0,"AchatId":0,"UchatId":0})"},
               {WorldBoss, 92, "{}"},
               {HuoDong, 91, "{}"},
               {HallOfFame, 100, R"({"Start":1,"End":30})"},
               {TrainingCamp, 102, R"({"Start":1,"End":30})"}};
  // Level 40 is high enough that none of these screens is locked. Army picks between two screens
  // of its own, so both are registered apart from the loop.
  enterHub(40);
  registerScreen(ArmyLayerOfArmy, "army");
  registerScreen(ArmyLayerOfArmyList, "armies");
  for (const auto& [id, command, parameters] : cases) {
    registerScreen(id, "screen");
    sent.clear();
    jump(id);
    ASSERT_FALSE(sent.empty()) << command;
    EXPECT_EQ(sent[0].c, command);
    EXPECT_EQ(sent[0].p.dump(), parameters);
  }
}

TEST_F(NavigationTest, ADoubleTapOpensStageSelectOnceAndLaterOpeningsAskNothing) {
  enterHub();
  registerScreen(Point, "stages");
  // This jump is not waited for, so the next one comes while its request is under way. Together
  // they send one command and open one screen. The jump after closing sends nothing, which keeps
  // the count at 1.
  navigator().jumpToLayer(Point);
  jump(Point);
  EXPECT_EQ(opened.size(), 1);
  closeScreen("stages");
  jump(Point);
  EXPECT_EQ(opened.size(), 2);
  EXPECT_EQ(timesSent(18), 1);
}

TEST_F(NavigationTest, TheShopAsksUntilItHasHadOneReplyWhichClosesTheArena) {
  enterHub();
  registerScreen(Shop, "ShopLayer");
  scene().add().setName("PvpLayer");
  // A failed reply does not count as the one reply: nothing opens, the arena stays, and the next
  // jump asks again. Three jumps therefore make two requests.
  network->replaceReply(ReplyEnvelope::failure(ErrorCode{}).toBody());
  jump(Shop);
  EXPECT_TRUE(shown("PvpLayer") && opened.empty());

  answerWith(R"({"Offers":3})");
  jump(Shop);
  EXPECT_FALSE(shown("PvpLayer"));
  // The third jump asks nothing, so it has no reply to close this second arena with, and its
  // screen gets a null payload.
  scene().add().setName("PvpLayer");
  jump(Shop);
  EXPECT_TRUE(shown("PvpLayer"));
  EXPECT_EQ(timesSent(33), 2);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].payload["Offers"], 3);
  EXPECT_TRUE(opened[1].payload.isNull());
}

TEST_F(NavigationTest, TheArmysReplyChoosesItsScreen) {
  enterHub(30);
  registerScreen(ArmyLayerOfArmy, "army");
  registerScreen(ArmyLayerOfArmyList, "armies");
  // A reply with neither MyArmy nor List opens nothing, while an empty List is enough for the list
  // of armies. With MyArmy the player's own army opens, and the payload is the content of MyArmy,
  // not the whole reply.
  answerWith("{}");
  jump(Army);
  EXPECT_TRUE(opened.empty());
  answerWith(R"({"List":[]})");
  jump(Army);
  EXPECT_TRUE(shown("armies") && !shown("army"));
  answerWith(R"({"MyArmy":{"Id":4}})");
  jump(Army, {.tab = 5});
  EXPECT_TRUE(shown("army"));
  EXPECT_EQ(opened.back().payload["Id"], 4);
  EXPECT_EQ(opened.back().tab, 5);
}

TEST_F(NavigationTest, AnNpcSpeaksFirstUnlessTheScreenIsReopenedAfterABattle) {
  enterHub(6);
  registerScreen(Arsenal, "arsenal");
  jump(Arsenal, {.fromNpc = true});
  EXPECT_EQ(textOf("npcName_Text"), tables().Npc.at(2).Name + "：");
  tap("close_Button");
  EXPECT_TRUE(opened.empty());

  // Closing the npc's window dropped the jump; entering carries it on with its arguments, here the
  // tab.
  jump(Arsenal, {.fromNpc = true, .tab = 2});
  tap("enter_Panel");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].tab, 2);
  EXPECT_FALSE(shown("NpcNoticLayer"));

  // A set LastOpenLayer marks a reopening after a battle, so the npc is skipped. It need not name
  // the screen that is asked for: here it is task, and Arsenal opens.
  data().LastOpenLayer = ReturnScreen::task;
  jump(Arsenal, {.fromNpc = true});
  EXPECT_EQ(opened.size(), 2);
}

TEST_F(NavigationTest, RechargeIsTheFirstPayWindowUntilThatIsClaimed) {
  enterHub();
  registerScreen(Vip, "VipLayer");
  registerScreen(FirstPay, "FirstPayLayer");
  scene().add().setName("ShopLayer");
  // Until the first payment is claimed, Vip leads to FirstPayLayer, which is placed in
  // maxOrderLayer. keepOpen leaves the shop standing.
  jump(Vip, {.keepOpen = true});
  EXPECT_TRUE(data().maxOrderLayer->childByName("FirstPayLayer"));
  EXPECT_TRUE(shown("ShopLayer"));

  data().setFirstRechargeState(FirstRechargeState::Claimed);
  data().Status = GameStatus::Battle;
  bool coveredBattle = false;
  // Starts with fresh signals, so that the handler connected next is the only one to hear
  // coveringBattle.
  ScreenRequests::getInstance() = {};
  ScreenRequests::getInstance().coveringBattle.connect(*this, [&] { coveredBattle = true; });
  // Without keepOpen the jump closes both the shop and the first payment window. As the status is
  // Battle, it also announces that the battle is being covered.
  jump(Vip, {.zOrder = 7});
  EXPECT_EQ(scene().childByName("VipLayer")->zOrder(), 7);
  EXPECT_FALSE(shown("ShopLayer") || shown("FirstPayLayer"));
  EXPECT_TRUE(coveredBattle);
}

}  // namespace
}  // namespace dusk::test
