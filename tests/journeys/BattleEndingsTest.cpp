// The ways out of a battle: cards, defeat, revival, pause, and what follows when the server refuses.

#include "BattleJourney.h"
#include "battle/flow/BattleLoading.h"
#include "battle/flow/GameController.h"
#include "core/state/FileHelper.h"
#include "pilot/Sight.h"
#include "player/DataHelper.h"
#include "server/model/BattleRecords.h"

namespace dusk::test {
namespace {

using DataHelper::countOwned;

// Short cuts to the two ways a battle ends, shared by the tests below, which then look at the
// cards, the revive dialog or the report that follows.
class BattleEndings : public BattleJourney {
 protected:
  // The order matters: the door exists once clearField() returns, and leaveByExit() takes its
  // position. Since that one waits for ResultSent, the reply to ReportBattle can be read straight
  // after a win().
  void win() {
    clearField();
    leaveByExit();
  }

  // Kills the hero directly and returns once the revive dialog is up, so a test can tap its
  // buttons at once or let the countdown run.
  void fall() {
    hero().dead();
    play("until ReLiveLayer");
  }

  // Reads the name and number under a turned card. The face must be on the screen already, since
  // the node found is dereferenced without a check.
  std::string captionOf(const std::string& face) {
    return pilot::textOf(*pilot::findOnScreen({face + "/Text_rewardNameAndNum"}));
  }
};

TEST_F(BattleEndings, TheTurnedCardsShowWhatTheServerGaveAndItIsKept) {
  arrive();
  play("battle 1");
  win();
  const ItemCount free = reply<ReportBattle>().Award.value();
  // Taken before the paid card is turned, so that the price can be subtracted from it below.
  const int gold = Data::getInstance().getGoldNum();
  // Cards 1 to 5 form the free row, and the paid row follows from card 6. Card 2 is the free
  // choice and card 9 the paid one; the taps on card 4 and card 6 are second choices in a row
  // already used, and must do nothing.
  play({"until card2", "tap card2", "tap card4", "until Button_getReward", "tap card9", "wait 0.2",
        "tap card6", "wait 1.5"});

  const ItemCount paid = reply<TurnPaidCard>().Award;
  // One command, for card 9. The tap on card 6 came 0.2 seconds later and must not be sent as
  // well.
  EXPECT_EQ(sent(TurnPaidCard::kCommand).size(), 1u);
  EXPECT_EQ(Data::getInstance().getGoldNum(), gold - TurnPaidCard::kGoldPrice);
  EXPECT_TRUE(captionOf("goodsIcon2").ends_with("X" + std::to_string(free.Num)));
  // The faces of the paid row are numbered from one again, so card 9 shows goodsGoldIcon4: 9 - 5 =
  // 4.
  EXPECT_TRUE(captionOf("goodsGoldIcon4").ends_with("X" + std::to_string(paid.Num)));
  // Counts both rewards and both currencies. It is called before the reward button is tapped and
  // again after a new login, so equal results mean that the server stored what the game already
  // showed.
  const auto holdings = [&] {
    return std::tuple(countOwned(free.ItemId), countOwned(paid.ItemId), countOwned(item::kSilver),
                      countOwned(item::kGold));
  };
  const auto before = holdings();
  play("tap Button_getReward");
  awaitHub();
  loginAgain();
  EXPECT_EQ(holdings(), before);
}

TEST_F(BattleEndings, WithFullBagsTheFreeCardIsSoldAndThePaidOnesAreRefused) {
  arrive(10, [](server::Call& call) {
    server::Player player = call.player();
    // With the capacity set to the cells in use, none of the four bags has a free cell left.
    for (const GoodsType type : {GoodsType::WEAPON, GoodsType::EQUIP, GoodsType::PROP, GoodsType::COMPONENT})
      player.capacity(type) = player.cellsUsed(type);
  });
  play("battle 1");
  win();
  // Sold has a value if the free reward was exchanged for silver. The caption must then name that
  // sum, and must be absent otherwise.
  const auto sold = reply<ReportBattle>().Sold;
  play({"until card2", "tap card2", "until Button_getReward", "tap card6",
        "until \"背包已满，请先整理背包！\""});
  // The request did go out, once, and was answered with the message about full bags.
  EXPECT_EQ(sent(TurnPaidCard::kCommand).size(), 1u);
  if (sold) {
    EXPECT_TRUE(sees(fmt::format("\"背包已满，装不下的战利品已换成{}银币\"", *sold)));
  } else {
    EXPECT_FALSE(sees("Text_soldSilver"));
  }
}

TEST_F(BattleEndings, UntouchedCardsTurnByThemselvesAndARefusalUsesUpThePaidRow) {
  arrive(10, [](server::Call& call) { call.player().user().Gold = 4; });
  play("battle 1");
  win();
  // A death after the result changes nothing.
  hero().dead();
  // Four gold do not cover the price, so card 7 is refused. That attempt still uses up the paid
  // row: card 8 is tapped afterwards, and the count of commands stays at one.
  play({"until card7", "tap card7", "until \"消耗金币不足！\"", "tap card8", "wait 2"});
  EXPECT_EQ(sent(TurnPaidCard::kCommand).size(), 1u);
  // This is the face of card 7, as 7 - 5 = 2. It stays hidden because nothing was bought.
  EXPECT_FALSE(sees("goodsGoldIcon2"));
  EXPECT_FALSE(sees("ReLiveLayer"));

  // No card of the free row was tapped, so the button appears only after the row has turned by
  // itself. The first and the last face stand for the whole row.
  play({"until Button_getReward 12", "wait 1"});
  EXPECT_TRUE(sees("goodsIcon1") && sees("goodsIcon5"));
  // Nobody taps the reward button here; the screen has to close by itself.
  awaitHub();
  // Neither the hero's death after the win nor the untouched cards may lead to a second report.
  EXPECT_EQ(sent(ReportBattle::kCommand).size(), 1u);
}

TEST_F(BattleEndings, ARefusedWinLeadsToTheHubWithoutCards) {
  arrive();
  play("battle 1");
  // This has to come before win(), which sends the report that the server is to refuse.
  forgetBattle();
  win();
  EXPECT_TRUE(sees("\"这场战斗已经结束！\""));
  EXPECT_FALSE(sees("BattleWinLayer"));
  awaitHub();
}

TEST_F(BattleEndings, TheHeroIsRevivedByCardThenByGoldAndTheCountdownGivesUpOnce) {
  // Gold for exactly one revival. With the card that the account holds, two revivals can be paid
  // and the third fall finds nothing left.
  arrive(10, [](server::Call& call) { call.player().user().Gold = Revive::kGoldPrice; });
  play("battle 1");
  // The card is offered first, and gold once the card is gone.
  for (const char* offer : {"useProp_Text", "useGold_Text"}) {
    fall();
    EXPECT_TRUE(sees(offer));
    play("tap confirm_Button");
    await([] { return hero().isAlive(); });
  }
  // The sum is zero only if the card and the gold are both used up.
  EXPECT_EQ(countOwned(item::kHeroReviveCard) + countOwned(item::kGold), 0);

  fall();
  // By now the countdown is in its last colour, so just the red image may show.
  play("wait 8.5");
  EXPECT_TRUE(sees("red_Image") && !sees("green_Image") && !sees("yellow_Image"));
  // No button is tapped after this fall: the countdown itself gives the battle up.
  await([] { return status() == GameStatus::ResultSent; });
  // Resuming after the result was sent must not bring the battle back, nor cause another report,
  // which the count of one below confirms.
  GameController::resumeGame();
  EXPECT_EQ(status(), GameStatus::ResultSent);
  awaitHub();
  ASSERT_EQ(requests<ReportBattle>().size(), 1u);
  EXPECT_EQ(requests<ReportBattle>().front().IfWin, ReportBattle::kLost);
}

TEST_F(BattleEndings, WithoutTheGoldTheReviveDialogWaits) {
  arrive(10, [](server::Call& call) {
    // One gold short and without the card, so neither way to pay is open.
    call.player().user().Gold = Revive::kGoldPrice - 1;
    call.player().spend(item::kHeroReviveCard, 1);
  });
  play("battle 1");
  fall();
  // The question about buying gold stays open for fifteen seconds. Meanwhile the dialog must not
  // give up: the status is still Battle and no revival has been requested.
  play({"tap confirm_Button", "until \"是否前往充值\"", "wait 15"});
  EXPECT_TRUE(isDrawn("ReLiveLayer")) << "beneath the question";
  EXPECT_TRUE(sent(Revive::kCommand).empty());
  EXPECT_EQ(status(), GameStatus::Battle);
}

TEST_F(BattleEndings, ARefusedRevivalGivesTheBattleUp) {
  arrive();
  play("battle 1");
  // The card is taken on the server alone, after login. The game still offers it, and the server
  // refuses.
  editAccount([](server::Call& call) { call.player().spend(item::kHeroReviveCard, 1); });
  fall();
  play("tap confirm_Button");
  // No further tap is needed: the refusal itself ends the battle, which is reported as lost.
  awaitHub();
  EXPECT_EQ(requests<ReportBattle>().at(0).IfWin, ReportBattle::kLost);
}

// The server has paid before each garbled reply arrives, so only its stored reply may be taken: in the fight
// by a quiet resend, and once the result is sent by a tap on the retry overlay.
TEST_F(BattleEndings, GarbledRepliesToARevivalAndAResultAreAskedForAgainAndPaidOnce) {
  useFaultyNetwork();
  arrive();
  play("battle 1");
  const int silver = countOwned(item::kSilver);
  const int cards = countOwned(item::kHeroReviveCard);
  // Puts three silver into the battle's loot, to have a known least amount to look for after the
  // report.
  tools().setGameGetEquip(item::kSilver, 3);

  fall();
  // Set before the tap, since it replaces the reply to the next request. The resend after it is
  // answered normally.
  network->replaceReply("<html><body>502 Bad Gateway</body></html>");
  play({"tap confirm_Button", "wait 1"});
  // After one second the hero is still down and no overlay has appeared, so the player is not
  // troubled while the request is repeated.
  EXPECT_FALSE(hero().isAlive());
  EXPECT_FALSE(sees("RetryLayer"));
  await([] { return hero().isAlive(); }, 5);
  EXPECT_EQ(countOwned(item::kHeroReviveCard), cards - 1);

  clearField();
  network->replaceReply("eyJFcnJDb2RlIjoiIiwiUCI6");  // cut short
  leaveByExit();
  play({"until Button_retry", "tap Button_retry", "until card2"});
  for (const int command : {Revive::kCommand, ReportBattle::kCommand}) {
    const auto both = sent(command);
    // Two sendings per command with the same payload: the second repeats the first request rather
    // than making a new one. The first has no reply because its text could not be read.
    ASSERT_EQ(both.size(), 2u) << command;
    EXPECT_EQ(both[0].request.toPayload(), both[1].request.toPayload());
    EXPECT_FALSE(both[0].reply);
    EXPECT_TRUE(both[1].reply.value().ok());
  }
  awaitHub();
  const auto holdings = [] {
    const UserRecord& user = Data::getInstance().getUserData();
    return std::tuple(countOwned(item::kSilver), countOwned(item::kGold), countOwned(item::kHeroReviveCard),
                      user.Lv, user.Exp);
  };
  const auto before = holdings();
  // A lower bound, as the battle and its cards may add silver to the three put in above.
  EXPECT_GE(std::get<0>(before), silver + 3);
  loginAgain();
  EXPECT_EQ(holdings(), before);
}

TEST_F(BattleEndings, ThePauseDialogFreezesSavesOnlyOnRequestAndLeaves) {
  arrive();
  play({"battle 1", "wait 2"});
  const LocalSettings before = FileHelper::Config();
  // The test switches to the second way of moving, so it must start from another one for the
  // change to show.
  ASSERT_EQ(before.DirControl, ControlStyle::Joystick);
  pause();
  // The state of the units at the moment of the pause, compared again after three seconds to show
  // that nothing moved.
  const wire::Value frozen = play("state")["units"];
  const int time = GameController::current()->gameTime();
  play({"tap moveType2_Image", "wait 3"});
  EXPECT_EQ(play("state")["units"], frozen);
  EXPECT_EQ(GameController::current()->gameTime(), time);
  play({"tap StopLayer/close_Button", "wait 1"});
  // The close button drops the choice made in the dialog; save_Button, used further down, keeps
  // it.
  EXPECT_EQ(FileHelper::Config().DirControl, ControlStyle::Joystick);
  // One second was played after closing, and the three spent in the dialog do not count.
  EXPECT_EQ(GameController::current()->gameTime(), time + 1);

  pause();
  play({"tap moveType2_Image", "tap shootType2_Image", "tap save_Button", "wait 0.5"});
  pause();
  play("tap leave_Button");
  awaitHub();
  const ReportBattle report = requests<ReportBattle>().at(0);
  // Leaving from the dialog counts as a loss, and the report carries the two settings just saved,
  // both 2.
  EXPECT_EQ(std::tuple(report.IfWin, report.Move, report.Shoot), std::tuple(int{ReportBattle::kLost}, 2, 2));
}

TEST_F(BattleEndings, ReportsInMidBattleCountEverythingOnceEvenAfterARefusal) {
  arrive();
  play("battle 1");
  const int potions = countOwned(item::kLifePotion);
  const int silver = countOwned(item::kSilver);
  tools().userProp(item::kLifePotion, 10);
  tools().setGameGetEquip(item::kSilver, 3);
  server::LastBattle running;
  // Moves the server's record of the battle out and leaves an empty one, so the next report is
  // refused. Unlike forgetBattle(), it keeps the record, to be put back further down.
  editAccount([&](server::Call& call) { running = std::exchange(call.record<server::LastBattle>(), {}); });
  pause();
  play({"tap goPack_Button", "wait 0.5"});
  // After the refusal the backpack stays shut, the battle goes on, and the potion is not yet taken
  // from the account.
  EXPECT_EQ(status(), GameStatus::Battle);
  EXPECT_EQ(countOwned(item::kLifePotion), potions);

  editAccount([&](server::Call& call) { call.record<server::LastBattle>() = running; });
  play({"tap goPack_Button", "until BackpageLayer", "wait 1"});
  EXPECT_EQ(status(), GameStatus::BattleBackpack);
  play({"tap Button_return", "wait 1"});
  EXPECT_EQ(status(), GameStatus::Battle);
  play("tap leave_Button");
  awaitHub();
  // The refused report, the accepted one and the one on leaving add up to a single potion used and
  // three silver gained.
  EXPECT_EQ(countOwned(item::kLifePotion), potions - 1);
  EXPECT_EQ(countOwned(item::kSilver), silver + 3);
  // The loot went out with the accepted report, so the last one has none left to list.
  EXPECT_TRUE(requests<ReportBattle>().back().List.empty());
}

TEST_F(BattleEndings, ABattleThatCannotBePlayedLeadsBackToTheHub) {
  arrive();
  // No task, and no screen that could reopen.
  Data::getInstance().LastOpenLayer = ReturnScreen::army;
  BattleLoading::create({.CopyId = 1282, .gameType = GameType::BaseDefence});
  // The status passes through ResultSent although no fight took place, and the way to the hub is
  // the usual one from there.
  await([] { return status() == GameStatus::ResultSent; });
  awaitHub();
}

}  // namespace
}  // namespace dusk::test
