/*
 * Plays the newcomer guides by touch against the test's own server and checks what each lesson
 * leaves behind. A typical test edits the account so that chosen guides are open, logs in, lets
 * the pilot's follow and followTo walk the steps, and then compares the ids that reports() reads
 * from the sent requests. Expectations look at client records, at the screen and at requests, so
 * they need a game that has already logged in. Tests that loop over cases launch the game anew for
 * each case before they log in.
 */
#include <fmt/format.h>

#include "NewcomerJourney.h"
#include "battle/flow/GameController.h"
#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "guide/GuideLayer.h"
#include "hub/navigation/NavigationMgr.h"
#include "pilot/Sight.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/Stages.h"
#include "rules/protocol/commands/Forge.h"
#include "rules/protocol/commands/Guide.h"
#include "rules/protocol/commands/Skills.h"
#include "server/Server.h"
#include "server/dispatch/Call.h"

namespace dusk::test {
namespace {

using enum Guide;
using testing::ElementsAre;

constexpr ItemId kHelmet{11100001};

class TutorialTest : public NewcomerJourney {
 protected:
  // Logs in a player of that level who has finished all the guides but these.
  void arriveWithOpen(std::vector<Guide> guides, int level,
                      const std::function<void(server::Player)>& change = {}) {
    // The account command comes before the edit, because the erase below can only reopen a guide
    // whose id is already in GuideIds.
    play(fmt::format("account {}", level));
    // The edit goes to the account named in the options, so a test that wants another account must
    // set desktopAccount before it calls this.
    pilot().game().server()->edit(options.build.desktopAccount, [&](server::Call& call) {
      for (const Guide guide : guides)
        std::erase(call.player().character().GuideIds, GuideStep::GuideType(guide));
      // An empty std::function is false and would throw if called, so tests without a change of
      // their own may leave the argument out.
      if (change) change(call.player());
    });
    // Logging in comes after the edit, so that the client starts from the changed record.
    enter();
    awaitDrawn("Button_gobattle", 30);
    play("wait 1.5");
  }

  // Takes off the hero's worn equipment by zeroing its owner and position. The goods stay in the
  // pack, so a guide still finds something to put on, and weapons are left in the hero's hands.
  static void undress(server::Player player, int heroId) {
    for (auto& [id, goods] : player.character().Pack) {
      if (goods.HeroId == heroId && player.itemOf(goods).Type == GoodsType::EQUIP)
        goods.HeroId = goods.Position = 0;
    }
  }

  // Ids come in the order in which the client sent them, so an ElementsAre on this also fails on a
  // repeated, extra or swapped report.
  std::vector<int> reports() {
    std::vector<int> ids;
    for (const auto& one : sent(ReportGuide::kCommand))
      ids.push_back(wire::decode<ReportGuide>(one.request.p).Id);
    return ids;
  }

  // Reads slot 1 from the client's record of the lead hero, not from the server, so it needs a
  // player who has logged in.
  static PackId firstWeapon() { return PlayMgr::getInstance().getHeroIdData(kLeadHero)->useWeaponInfo[1]; }
  static Hero& hero() { return *GameTools::getInstance().getHero(); }

  // Takes the reserve away first, then fires until fire() returns false, which spends what the gun
  // itself still holds. It needs a running battle in which the hero holds a weapon.
  static void runDry() {
    hero().attr.subBulletCNumByType(hero().curWeapon->type, 9999);
    while (hero().curWeapon->fire(hero().position(), 90)) continue;
  }
};

TEST_F(TutorialTest, ANewPlayerIsLedByTouchesFromTheTitleScreenIntoTheFirstStage) {
  enterTutorialBattle();
  // Kept before any step is followed, since the guide's gift later takes the same slot and the two
  // ids must differ.
  const PackId startingGun = firstWeapon();
  followTo(BASE_GUIDE, 5);
  EXPECT_TRUE(sees("award_Image"));
  play("follow");
  EXPECT_THAT(reports(), ElementsAre(4, 8, 10));
  EXPECT_EQ(status(), GameStatus::Battle);
  EXPECT_EQ(GameTools::getInstance().gameType(), GameType::Stage);
  const PackId gift = firstWeapon();
  EXPECT_NE(gift, startingGun);

  // The second login shows that the new gun was stored and not just displayed, and that no guide
  // begins again.
  enterAgain();
  play({"until Button_pack 30", "wait 2"});
  EXPECT_EQ(GuideConfig::SECTION(), None);
  EXPECT_EQ(firstWeapon(), gift);
}

TEST_F(TutorialTest, TheGunCannotRunDryAndAFailedReportStillLeadsToTheHub) {
  enterTutorialBattle();
  followTo(BASE_GUIDE, 2);
  // The gun is emptied in the middle of the guide; reaching step 5 afterwards shows that the
  // lesson goes on regardless.
  runDry();
  followTo(BASE_GUIDE, 5);
  // Set before the next steps are followed, so that the failure meets the reply they wait for. The
  // next guide must still reach its first step.
  network->replaceReply(ReplyEnvelope::failure(ErrorCode{}).toBody());
  followTo(OPEN_BAG_AND_USE_WEAPON, 1);
}

TEST_F(TutorialTest, AGuideThatWasQuitStartsAfresh) {
  arriveWithOpen({OPEN_BAG_AND_USE_WEAPON}, 1);
  followTo(OPEN_BAG_AND_USE_WEAPON, 3);
  // The guide is left at step 3 without having been finished, so the new login has to offer step 1
  // again and not step 3.
  enterAgain();
  awaitStep(OPEN_BAG_AND_USE_WEAPON, 1);
  play("follow");
  // Contains lets other ids pass, as following on may finish more than this one guide.
  EXPECT_THAT(reports(), testing::Contains(8));
}

TEST_F(TutorialTest, AStageMapThatDoesNotOpenFreesThePlayer) {
  arriveWithOpen({GO_BATTLE}, 1);
  followTo(GO_BATTLE, 2);
  // Two replies in a row are made to fail. The tap on Button_pack then has to open BackpageLayer,
  // which it could not do if the guide still held the touches.
  for (int i = 0; i < 2; ++i) network->replaceReply(ReplyEnvelope::failure(ErrorCode{}).toBody());
  play({"follow", "tap Button_pack", "until BackpageLayer"});
}

TEST_F(TutorialTest, AFoldedRowUnfoldsForTheGuideThatPointsIntoIt) {
  arriveWithOpen({}, 12, [](server::Player player) { undress(player, 2); });
  play({"tap Button_xuan", "wait 1"});
  // Guide 40 is opened in the client alone, and only after the tap on Button_xuan. Opened on the
  // server, it could start at login, before the screen is in the state that the test needs.
  std::vector<int> finished(GUIDE_TYPE.begin(), GUIDE_TYPE.end());
  std::erase(finished, 40);
  GuideStep::restore(finished);
  play({"open Set", "tap save_Button", "follow"});
  EXPECT_THAT(reports(), ElementsAre(40));
  EXPECT_TRUE(DataHelper::ifWearEquipByHeroId(2));
}

TEST_F(TutorialTest, EveryCornerOfAnNpcsHoleOpensIt) {
  // The corners are fractions of the hole, just inside its edges. For a hole at (200, 100) that is
  // 100 wide and 50 high, the taps land at (201, 100.5) and (299, 149.5).
  for (const Vec2& corner : {Vec2{0.01, 0.01}, Vec2{0.99, 0.99}}) {
    launch();
    // An empty node stands in for the task screen, since this test only asks whether the tap
    // brings up enter_Panel.
    NavigationMgr::getInstance().registerScreen(FuncType::Task,
                                                [](const ScreenArgs&) { return make<Node>(); });
    arriveWithOpen({OPEN_TASK}, 8);
    followTo(OPEN_TASK, 3);
    play("wait 0.5");
    const Rect hole = WidgetPosAndSizeList::rectOf(GuideTarget::INDEXSCENE_TASK_BTN).value();
    pilot().tap(hole.origin() + hole.size().extent() * corner);
    play("until enter_Panel 1");
  }
}

TEST_F(TutorialTest, TheTaskGuideLeadsToTheBoardAndEndsOnItWhenNothingWaitsToBeClaimed) {
  arriveWithOpen({OPEN_TASK, GO_BATTLE_AFTER_OPEN_TASK, GET_AWARD_AFTER_FINISH_TASK}, 8);
  play({"follow 60", "wait 1"});
  EXPECT_TRUE(sees("TaskLayer") && sees("accept_Button"));
  EXPECT_THAT(reports(), ElementsAre(GuideStep::GuideType(OPEN_TASK)));
  // The follow-up guide counts as done although the reports above hold only OPEN_TASK, and no
  // guide layer is left on the screen.
  EXPECT_TRUE(GuideStep::isDone(GO_BATTLE_AFTER_OPEN_TASK));
  EXPECT_FALSE(GuideLayer::getLayer());
}

TEST_F(TutorialTest, ADefeatWithoutClothesTeachesWearingThem) {
  arriveWithOpen({BATTLE_FAIL, OPEN_BAG_AND_USE_EQUIP, GO_BATTLE_AFTER_USE_EQUIP}, 3,
                 [](server::Player player) { undress(player, kLeadHero); });
  play("battle 1");
  // Ends the fight at once as a defeat, without waiting for monsters to beat the hero.
  GameController::current()->gameOver();
  followTo(GO_BATTLE_AFTER_USE_EQUIP, 2);
  // The third guide has only reached its step 2, so just the first two have reported.
  EXPECT_THAT(reports(), ElementsAre(1001, 1002));
  EXPECT_TRUE(DataHelper::ifWearEquipByHeroId(kLeadHero));
}

TEST_F(TutorialTest, AFullBagTeachesSelling) {
  for (const auto& [type, item, id] :
       {std::tuple{GoodsType::WEAPON, ItemId{21100001}, 22}, {GoodsType::EQUIP, kHelmet, 23}}) {
    // Each round plays its own account, 22 and then 23, so the second does not start with the bag
    // that the first one filled.
    options.build.desktopAccount = std::to_string(id);
    launch();
    arriveWithOpen({SELL_WEAPON, SELL_EQUIP}, 5, [type = type, item = item](server::Player player) {
      // Fills exactly the free cells: with a capacity of 60 and 12 used, 48 are granted. Both
      // selling guides are open, so the reported id shows that the full bag chose the right one.
      player.grant(item, player.capacity(type) - player.cellsUsed(type));
    });
    play("follow");
    EXPECT_THAT(reports(), ElementsAre(id));
  }
}

TEST_F(TutorialTest, ASkillThatCanRiseTeachesUpgrading) {
  arriveWithOpen({SKILL_UPGRADE}, 12, [](server::Player player) { player.grant(item::kSkillStone, 200); });
  play("follow");
  EXPECT_THAT(reports(), ElementsAre(GuideStep::GuideType(SKILL_UPGRADE)));
  ASSERT_EQ(sent(UpgradeSkill::kCommand).size(), 1u);
}

// The closing words close the forge.
TEST_F(TutorialTest, AGunAndAHelmetThatCanRiseTeachTheForge) {
  for (const Guide guide : {WEAPON_UPGRADE, EQUIP_UPGRADE}) {
    options.build.desktopAccount = std::to_string(GuideStep::GuideType(guide));
    launch();
    // Gear as high as its wearer cannot rise.
    arriveWithOpen({guide}, 10, [](server::Player player) {
      player.grant(item::kUpgradeStone, 50);
      for (auto& [id, goods] : player.character().Pack) {
        // Level 8 leaves room below the wearer's level 10.
        if (goods.HeroId == kLeadHero) goods.Level = goods.StartLevel = 8;
      }
    });
    // Read before the guide runs, because following it performs the upgrade; 8 must then have
    // become 9.
    const int level = [&] {
      const HeroRecord& lead = *PlayMgr::getInstance().getHeroIdData(kLeadHero);
      const PackId first =
          guide == WEAPON_UPGRADE ? lead.useWeaponInfo[1] : lead.fashionCloth[EQUIP_TYPE::HELMET];
      return PlayMgr::getInstance().getEquipIdData(first)->Level;
    }();
    play("follow");
    EXPECT_THAT(reports(), ElementsAre(GuideStep::GuideType(guide)));
    ASSERT_EQ(sent(UpgradeGoods::kCommand).size(), 1u);
    // The id comes from the request itself, so the level checked is that of the goods the guide
    // really upgraded.
    const auto upgraded = wire::decode<UpgradeGoods>(sent(UpgradeGoods::kCommand).front().request.p).Id;
    EXPECT_EQ(PlayMgr::getInstance().getEquipIdData(upgraded)->Level, level + 1);
    EXPECT_FALSE(sees("ForgeLayer"));
  }
}

TEST_F(TutorialTest, AFirstTitleTeachesWearingIt) {
  // The lesson is for newcomers only: those who have not been to the task board yet.
  arriveWithOpen({EQUIP_TITLE, OPEN_TASK}, 6,
                 [](server::Player player) { player.character().GunsObtained[GUN_TYPE::RIFLE] = 50; });
  play({"until confirm_Button", "wait 0.5", "tap confirm_Button", "follow"});
  EXPECT_THAT(reports(), ElementsAre(GuideStep::GuideType(EQUIP_TITLE)));
  EXPECT_NE(Data::getInstance().getUserData().Title, 0);
}

// The guide takes the player to the arsenal's merchant and opens the box that was held, then sends him back
// to battle; a weapon box leads straight to it, an equipment box by way of its tab.
TEST_F(TutorialTest, AHeldBoxIsOpenedAtTheArsenal) {
  for (const auto& [box, report, account] : {std::tuple{kWeaponBoxes[0], OPEN_MUNITIONS_WEAPON, "31"},
                                             std::tuple{kEquipBoxes[1], OPEN_MUNITIONS_EQUIP, "32"}}) {
    options.build.desktopAccount = account;
    launch();
    arriveWithOpen({OPEN_MUNITIONS_WEAPON, OPEN_MUNITIONS_EQUIP, GO_BATTLE_AFTER_OPEN_MUNITIONS_BOX}, 6,
                   [box = box](server::Player player) { player.grant(box, 1); });
    play({"follow", "until get_Panel 5", "wait 0.5", "tap confirm_Button", "tap Button_return"});
    awaitStep(GO_BATTLE_AFTER_OPEN_MUNITIONS_BOX, 1);
    EXPECT_THAT(reports(), ElementsAre(GuideStep::GuideType(report)));
    EXPECT_EQ(DataHelper::countOwned(box), 0);
    // Only the guide that ran is reported, yet the other box's guide must be closed as well.
    EXPECT_TRUE(GuideStep::isDone(OPEN_MUNITIONS_WEAPON) && GuideStep::isDone(OPEN_MUNITIONS_EQUIP));
  }
}

// The toast of the worn title comes as the radio operator says her closing words over the middle of the
// screen.
TEST_F(TutorialTest, TheToastOfAWornTitleRisesBelowTheClosingWordsInEveryWindow) {
  for (const Size window : {Size{960, 640}, Size{1136, 640}, Size{1024, 768}}) {
    // A data folder for each width keeps one round from starting with what the last one stored.
    options.dataDir = data.path() / std::to_string(static_cast<int>(window.width));
    options.frameSize = window;
    launch();
    arriveWithOpen({EQUIP_TITLE, OPEN_TASK}, 6,
                   [](server::Player player) { player.character().GunsObtained[GUN_TYPE::RIFLE] = 50; });
    play({"until confirm_Button", "wait 0.5", "tap confirm_Button"});
    followTo(EQUIP_TITLE, 4);
    play("until \"装备好称号了！\"");
    const Node* toast = pilot::findOnScreen({"装备好称号了！", true});
    const Node* dialog = pilot::findOnScreen({"GuideDialog.csb"});
    ASSERT_TRUE(dialog);
    const float start = toast->worldRect().y;
    // Thirty checks 0.05 seconds apart follow the toast for about 1.5 seconds. Both nodes were
    // looked up once, so they have to stay alive for all of it.
    for (int frame = 0; frame < 30; ++frame) {
      ASSERT_FALSE(toast->worldRect().intersects(dialog->worldRect())) << window.width << " " << frame;
      play("wait 0.05");
    }
    // Without this, a toast that never moved would pass the overlap check too.
    EXPECT_GT(toast->worldRect().y, start + 40) << window.width;
    play("tap guideOk_Button");
  }
}

TEST_F(TutorialTest, ASecondPartnerIsDressedUnderGuidance) {
  arriveWithOpen({OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER2}, 40,
                 [](server::Player player) { undress(player, 3); });
  play("follow");
  EXPECT_THAT(reports(), ElementsAre(GuideStep::GuideType(OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER2)));
  EXPECT_TRUE(DataHelper::ifWearEquipByHeroId(3));
}

TEST_F(TutorialTest, ASkillPromptHoldsTheFightUntilTheSkillIsUsed) {
  arriveWithOpen({USE_ADDHP_SKILL, SKILL_GUIDE_OVER}, 6);
  // The spawned monster is needed: frozen() reads the front of the monster list, which must not be
  // empty.
  play({"battle 1", "spawn 1"});
  // Puts the hero at 40 percent, for example 400 of 1000, which calls up the healing prompt. The
  // check for more than 80 at the end can then only pass if he was healed.
  hero().attr.setNowHp(hero().attr.getMaxHp() * 0.4);
  awaitStep(USE_ADDHP_SKILL, 1);
  const auto frozen = [] { return MonsterFactory::getInstance().getMonsters().front()->stop; };
  EXPECT_TRUE(frozen());
  followTo(SKILL_GUIDE_OVER, 1);
  play("follow");
  EXPECT_FALSE(frozen());
  EXPECT_GT(hero().attr.getHpPercent(), 80);
  EXPECT_THAT(reports(), ElementsAre(25, 27));
}

TEST_F(TutorialTest, AnEmptyGunTeachesTheFrenzySkill) {
  arriveWithOpen({USE_ADDBULLET_SKILL}, 6);
  play("battle 1");
  // Here an empty gun is what starts the guide, unlike in the tutorial battle, where it must not
  // get in the way.
  runDry();
  awaitStep(USE_ADDBULLET_SKILL, 1);
  play("follow");
  EXPECT_THAT(reports(), ElementsAre(GuideStep::GuideType(USE_ADDBULLET_SKILL)));
}

TEST_F(TutorialTest, TheFirstFlyingGoodsBattleTeachesShootingByTouch) {
  arriveWithOpen({TOUCH_SCREEN_SHOOT}, 12);
  play(fmt::format("battle {} {}", stage::kFlyingGoods, static_cast<int>(GameType::FlyingGoods)));
  play("follow");
  EXPECT_THAT(reports(), ElementsAre(GuideStep::GuideType(TOUCH_SCREEN_SHOOT)));
}

}  // namespace
}  // namespace dusk::test
