/*
 * Takes the hub through logins, returns from battle, covering screens and changes of account
 * state, and checks what it then shows and sends. Most tests begin with enterHub(), at a given
 * level where one matters, and register screens by name, whose openings are collected in opened.
 * Changes come from two sides: editAccount() alters the server's record, which shows once a reply
 * brings it, while PlayMgr and data() alter the client's state directly. The hub notices covers
 * and closings as frames pass, hence the frames() and wait() calls between a change and its check.
 */
#include "core/config/Screen.h"
#include "core/global/ListenerEvent.h"
#include "engine/skeleton/SkeletonNode.h"
#include "guide/GuideStep.h"
#include "hub/StreetFixture.h"
#include "hub/scene/IndexButton.h"
#include "hub/scene/IndexHelper.h"
#include "hub/scene/IndexState.h"
#include "hub/street/StreetNpc.h"
#include "hub/street/Walker.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Hub.h"
#include "server/model/HubRecords.h"
#include "server/world/PostOffice.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;

class IndexSceneTest : public StreetFixture {
 protected:
  // Stages the return in the order the hub depends on: the level and the screen that the battle
  // began in are set before buildHub(), which acts on both. sent is cleared just before it, so
  // later counts cover the new hub alone. A levelReached of 0 leaves the level as it is.
  void returnFromBattle(std::optional<ReturnScreen> begunIn, int levelReached = 0) {
    Screen::runScene();
    frames(1);
    if (levelReached) PlayMgr::getInstance().updateHeroData({.HeroId = kLeadHero, .Level = levelReached});
    data().LastOpenLayer = begunIn;
    sent.clear();
    buildHub(HubEntry::AfterBattle);
  }

  void setFlags(const NoticePatch& flags) {
    PlayMgr::getInstance().updateState(flags);
    IndexState::updateState();
  }

  // Counts the dots instead of asking whether there is one, so a dot that was added twice shows up
  // as 2.
  int dotsOn(std::string_view button) {
    const auto children = hub().buttons().button(button).children();
    return static_cast<int>(std::ranges::count(children, "state", &Node::name));
  }

  static bool isOpen(OPEN_LEVEL_TAG feature) { return OpenLevelNoticData::getInstance().isOpen(feature); }
};

TEST_F(IndexSceneTest, HidesUnderAScreenAndSyncsWhenItCloses) {
  enterHub();
  EXPECT_EQ(timesSent(SyncHub::kCommand), 1);
  registerScreen(FuncType::Pack, "screen");
  registerScreen(FuncType::Strong, "floating");

  // This screen does not count as cover: the hub stays visible, and closing it sends no sync, so
  // the count stays at the 1 from entering.
  tap("Button_strong");
  frames(2);
  EXPECT_TRUE(hub().isVisible());
  closeScreen("floating");
  EXPECT_EQ(timesSent(SyncHub::kCommand), 1);

  tap("Button_pack");
  frames(2);
  EXPECT_FALSE(hub().isVisible());
  // The gold changes on the server alone, so 77 can reach the label only through the sync that
  // closing the screen sends.
  editAccount([](server::Call& call) { call.player().user().Gold = 77; });
  closeScreen("screen");
  EXPECT_EQ(timesSent(SyncHub::kCommand), 2);
  EXPECT_EQ(textOf("Text_num1"), "77");
}

TEST_F(IndexSceneTest, TheStreetsHeroShowsWhatChangedUnderAScreen) {
  PackId rifle{};
  editAccount([&](server::Call& call) { rifle = call.player().grant(ItemId{21400001}, 1).front().Id; });
  enterHub();
  // Reads the gun's image from the first skeleton among the hero's children; without a skeleton
  // the result is empty.
  const auto gunShown = [] {
    for (Node* part : street().hero()->children()) {
      if (auto* figure = dynamic_cast<SkeletonNode*>(part))
        return std::string(figure->attachmentImage("images/zdbq"));
    }
    return std::string();
  };
  const std::string before = gunShown();

  scene().add().setName("screen");
  frames(2);
  PlayMgr::getInstance().setUseWeapon(kLeadHero, 1, rifle);
  // The power is held twice, plain and as a SecretVal, and both get the same number. The label
  // counts in units of ten thousand, rounded down: 12345678 / 10000 gives 1234, with wan_Image
  // shown as the unit.
  PlayMgr::getInstance().setHeroDetailById(kLeadHero, &HeroRecord::MilPower, 12'345'678);
  PlayMgr::getInstance().setHeroDetailById(kLeadHero, &HeroRecord::MilPowerSecret,
                                           GameMgr::SecretVal(12'345'678));
  data().userList.Name = "阿暮";
  closeScreen("screen");
  EXPECT_NE(gunShown(), before);
  EXPECT_EQ(dynamic_cast<TextSource&>(*street().hero()->childByName("head")->children()[0]).shownText(),
            "Lv.1 阿暮");
  EXPECT_EQ(textOf("milPower_AtlasLabel"), "1234");
  EXPECT_TRUE(shown("wan_Image"));
}

TEST_F(IndexSceneTest, ARefusedReopeningLetsTheLoadingScreenGo) {
  enterHub();
  registerScreen(FuncType::Point, "stages");
  // The failure answers the request that reopening the stage screen sends. The screen stays away,
  // but LastOpenLayer must still be cleared and the hub shown, or the player would be left with
  // neither.
  network->replaceReply(ReplyEnvelope::failure(ErrorCode{}).toBody());
  returnFromBattle(ReturnScreen::instance);
  EXPECT_FALSE(data().LastOpenLayer);
  EXPECT_TRUE(hub().isVisible() && opened.empty());
}

TEST_F(IndexSceneTest, TheLoadingScreenThatItWasBuiltUnderDoesNotCountAsCover) {
  loginAt(1);
  // This node is there before the hub is built and so is no cover. It is gone before the next one
  // is added, so the scene then holds no more nodes than at the start, and yet the new one must
  // count as cover.
  Node& loading = scene().add();
  buildHub(HubEntry::AfterLogin);
  EXPECT_FALSE(hub().isCovered());
  loading.removeFromParent();
  frames(2);
  scene().add();
  frames(2);
  EXPECT_TRUE(hub().isCovered());
}

TEST_F(IndexSceneTest, HidesTheActivityScreenWhileAnotherLiesOverIt) {
  enterHub();
  scene().add().setName("ActivityLayer");
  frames(2);
  scene().add().setName("above");
  wait(0.3);
  EXPECT_FALSE(shown("ActivityLayer"));
  closeScreen("above");
  EXPECT_TRUE(shown("ActivityLayer"));
}

TEST_F(IndexSceneTest, ReopensTheScreenThatABattleBeganIn) {
  enterHub(5);
  registerScreen(FuncType::Point, "stages");
  // The place where the hero stood before the battle; the new hub has to put him back there.
  street().moveToPos(900, true);
  returnFromBattle(ReturnScreen::instance);

  EXPECT_TRUE(shown("stages"));
  EXPECT_TRUE(data().LastOpenLayerStatus);
  EXPECT_FALSE(hub().isVisible());
  // No sync goes out while the reopened screen covers the hub. It follows when that screen closes,
  // which also clears LastOpenLayer.
  EXPECT_EQ(timesSent(SyncHub::kCommand), 0);
  EXPECT_EQ(street().hero()->position().x, 900);
  closeScreen("stages");
  EXPECT_EQ(timesSent(SyncHub::kCommand), 1);
  EXPECT_FALSE(data().LastOpenLayer);
}

TEST_F(IndexSceneTest, UnlocksTakeThePlaceOfTheReopenedScreenAndComeInOrder) {
  enterHub(3);
  registerScreen(FuncType::Point, "stages");
  // Rising from level 3 to 6 in one battle unlocks three features, at 4, 5 and 6. Their
  // announcements displace the stage screen, and the hero stands by the task npc.
  returnFromBattle(ReturnScreen::instance, 6);
  EXPECT_FALSE(shown("stages"));
  EXPECT_EQ(street().hero()->position().x, street().npc("task").boundingBox().x);

  // The button shows when the icon has landed, and the feature counts as open a moment later.
  EXPECT_EQ(textOf("LvLimit_Text"), "（4级开启）");
  EXPECT_FALSE(shown("Button_title"));
  tap(Vec2{480, 60});
  wait(0.6);
  EXPECT_TRUE(shown("Button_title"));
  EXPECT_FALSE(isOpen(OPEN_LEVEL_TAG::TITLE));

  // The first announcement went by a tap on the bare screen, these two go by their button. Either
  // way the next one is up within a second.
  for (const char* level : {"（5级开启）", "（6级开启）"}) {
    wait(1);
    EXPECT_EQ(textOf("LvLimit_Text"), level);
    tap("close_Button");
  }
  wait(1);
  EXPECT_FALSE(shown("OpenLevelLayer"));
  EXPECT_TRUE(isOpen(OPEN_LEVEL_TAG::TITLE) && isOpen(OPEN_LEVEL_TAG::SKILL) &&
              isOpen(OPEN_LEVEL_TAG::ARSENAL));
}

TEST_F(IndexSceneTest, ANewPartnerIsAnnouncedAtOnce) {
  enterHub(11);
  // Level 12 brings the partner. Unlike the unlocks above, FRIEND counts as open before its
  // announcement is dismissed.
  returnFromBattle(ReturnScreen::instance, 12);
  EXPECT_TRUE(isOpen(OPEN_LEVEL_TAG::FRIEND));
  tap("confirm_Button");
  EXPECT_FALSE(shown("NewPartnerLayer"));
}

TEST_F(IndexSceneTest, AnnouncesAchievementsAndATitleOnce) {
  // Two achievements and a title flag of 1, stored before the hub is entered, make three dialogs.
  editAccount([](server::Call& call) { call.record<server::HubNews>() = {{"首个十级", "首个连胜"}, 1}; });
  enterHub(4);
  int dialogs = 0;
  // The limit of five makes a dialog that keeps coming back fail the count below instead of
  // hanging the test.
  for (; dialogs < 5 && NoticLayerWidget::getLayer(); ++dialogs) {
    tap("confirm_Button");
    wait(0.8);
  }
  EXPECT_EQ(dialogs, 3);

  // The flag that the server sent is not announced again by a later refresh of the dots.
  IndexState::updateState();
  IndexScene::sendMilPower();
  wait(0.5);
  EXPECT_FALSE(NoticLayerWidget::getLayer());
}

TEST_F(IndexSceneTest, RedDotsFollowTheirFlagsAndLevelGates) {
  editAccount([](server::Call& call) { call.record<server::Mailbox>() = {}; });  // without the welcome
  enterHub(29);
  // A set flag is not enough for a mark: at level 29 the army's icon and the friend button stay
  // bare although ArmyState and FriendReq are 1, and so does Button_qd with QdState at 2.
  setFlags({.ArmyState = 1, .ArenaState = 4, .QdState = 2, .MailState = 1, .LevelPack = 1, .FriendReq = 1});
  // A second update with the same flags must leave one dot on a button, not stack another on it.
  IndexState::updateState();
  EXPECT_EQ(dotsOn("Button_qd"), 0);
  EXPECT_EQ(dotsOn("Button_mail"), 1);
  EXPECT_EQ(dotsOn("Button_activity"), 1);
  EXPECT_EQ(dotsOn("Button_friend"), 0);
  EXPECT_FALSE(street().npc("army").childByName("npcTopIcon")->isVisible());
  EXPECT_TRUE(street().npc("pvp").childByName("npcTopIcon")->isVisible());
  EXPECT_FALSE(shown("over_Image"));

  // With WeaponNum equal to the number of weapons held, the bag counts as full, which over_Image
  // shows after the refresh.
  data().userList.WeaponNum = PlayMgr::getInstance().getEquipNum(GoodsType::WEAPON);
  // The reply brings the server's own flags, so the mail and arena marks, which setFlags() made on
  // the client alone, vanish. This is why the mailbox was emptied at the start.
  IndexScene::sendMilPower();
  awaitReplies();
  EXPECT_EQ(dotsOn("Button_mail"), 0);
  EXPECT_FALSE(street().npc("pvp").childByName("npcTopIcon")->isVisible());
  EXPECT_TRUE(shown("over_Image"));
}

TEST_F(IndexSceneTest, TheVipButtonReplacesTheFirstPayButton) {
  enterHub();
  EXPECT_TRUE(shown("firstPay_Button") && !shown("Button_vip"));
  data().setFirstRechargeState(FirstRechargeState::Claimed);
  ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_INDEX_FIRSTPAY_VIP_BUTTON);
  EXPECT_TRUE(!shown("firstPay_Button") && shown("Button_vip"));
}

TEST_F(IndexSceneTest, TheLowerRowEndsInItsPlaceHoweverItIsUnfolded) {
  enterHub();
  const Rect home = shown("Button_pack")->worldRect();
  // An even number of taps, coming before the row has settled, must bring it back without any
  // drift. Three more leave it folded, and unfoldLowerRow() then has to put it exactly in place
  // with no wait before the check.
  for (int taps = 0; taps < 4; ++taps) tap("Button_xuan");
  wait(0.4);
  EXPECT_NEAR(shown("Button_pack")->worldRect().x, home.x, 0.01);

  for (int taps = 0; taps < 3; ++taps) tap("Button_xuan");
  EXPECT_FALSE(shown("Button_pack"));
  hub().buttons().unfoldLowerRow();
  EXPECT_EQ(shown("Button_pack")->worldRect(), home);
}

TEST_F(IndexSceneTest, AGuideUnfoldsTheRowThatItPointsAt) {
  enterHub();
  registerScreen(FuncType::Pack, "backpack");
  tap("Button_xuan");
  // With BASE_GUIDE restored as done, checkGuide() goes on to a guide that points at Button_pack.
  // The row was folded just before, so the tap can only land if the guide unfolds it.
  GuideStep::restore(std::array{GuideStep::GuideType(Guide::BASE_GUIDE)});
  hub().checkGuide();
  wait(0.5);
  tap("Button_pack");
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(IndexSceneTest, TheTickerShowsEachNoticeOnceAndThenGoes) {
  enterHub();
  // Lets the notices that were there on entry run out, so that the lines below come from this call
  // alone.
  wait(40);
  EXPECT_FALSE(shown("Ticker"));

  // Of the five, 6 is dropped as empty, 5 keeps its first text although it comes twice, and the
  // rest run in order of id: 5, 7, 9. The tag in 7 is never closed and so shows as plain text. The
  // highest id, 9, is remembered.
  IndexHelper::getScrollNotice({{5, "<yellow>A</yellow>B"}, {9, "C"}, {6, ""}, {5, "again"}, {7, "<red>D"}});
  EXPECT_EQ(data().NoticesScrollId, 9);
  std::vector<std::string> lines;
  // Looks once a second at the newest line, the last child, and notes it only when it differs from
  // the one before. A ticker that never goes ends the loop after 60 rounds and fails the last
  // check.
  for (int second = 0; second < 60 && shown("Ticker"); ++second) {
    const std::string newest =
        dynamic_cast<RichText&>(*shown("Ticker")->children()[0]->children().back()).shownText();
    if (lines.empty() || lines.back() != newest) lines.push_back(newest);
    wait(1);
  }
  EXPECT_THAT(lines, ElementsAre("AB", "<red>D", "C"));
  EXPECT_FALSE(shown("Ticker"));
}

}  // namespace
}  // namespace dusk::test
