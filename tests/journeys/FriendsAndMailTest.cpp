/*
 * Taps through the friends screens and the mailbox, then compares what the screen shows and what
 * the client has sent with what the server keeps. The fixture reads friends from the server's
 * record but silver from the client, so a case can hold one side against the other. Each case
 * shapes its account in the callback given to enterHub; the first leaves it as it is and relies on
 * the seeded players to answer. The flower and mail cases count the commands sent so far, so their
 * checks depend on the order of the taps before them.
 */
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "journeys/BackpackJourney.h"
#include "rules/protocol/commands/Friends.h"
#include "rules/protocol/commands/Mail.h"
#include "server/storage/Store.h"
#include "server/world/PostOffice.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

class FriendsJourney : public BackpackJourney {
 protected:
  // The list is copied out of the record inside the callback, so it can still be compared after
  // the server call is over.
  std::vector<int> friendsOnServer() {
    std::vector<int> friends;
    edit([&](server::Call& call) { friends = call.record<server::Friendships>().Friends; });
    return friends;
  }
  int silver() const { return Data::getInstance().getCoinNum(); }
};

TEST_F(FriendsJourney, SeededPlayersAnswerRequestsAndTakeFlowersAndTheProfileShowsAFriendAsDressed) {
  enterHub(30, [](server::Call&) {});
  settleTown();  // so that the town's clock has started before the requests
  tap("Button_friend");
  tap("addFriend_Image");
  for (int asked = 0; asked < 3; ++asked) tap("add_Button");
  EXPECT_EQ(sent(AskFriend::kCommand).size(), 3u);
  play("wait 60");
  settleTown();

  tap("FriendList_Image");
  // Kept until the end of the case, where the list read after the new login must equal it.
  const std::vector<int> friends = friendsOnServer();
  ASSERT_FALSE(friends.empty()) << "the seeded players answer within a minute";
  EXPECT_EQ(PlayMgr::getInstance().StateList.FriendReq, 0);

  // Five free flowers, then one for silver.
  const int before = silver();
  // Silver must stay put until the last free flower is gone. The next tap then asks first, and the
  // price is taken only after the confirmation.
  for (int gift = 0; gift < kFreeFlowersPerDay; ++gift) tap("given_Button");
  EXPECT_EQ(silver(), before);
  tap("given_Button");
  tap("confirm_Button");
  EXPECT_EQ(silver(), before - kFlowerSilver);
  EXPECT_EQ(sent(GiveFlowers::kCommand).size(), 6u);

  tap("givenRecord_Image");
  // Casting to a reference throws if the node is no ListView, so a wrong widget fails the case
  // instead of being read as one.
  EXPECT_GE(dynamic_cast<ListView&>(node("GivenFlowerList_ListView")).itemCount(), 6);

  tap("FriendList_Image");
  tap("lookAbout_Button");
  ASSERT_TRUE(sees("FriendInfoLayer"));
  // The friend's id is taken from the request that the tap sent, so the case need not know which
  // row was hit.
  const int viewed = wire::decode<ViewPlayer>(sent(ViewPlayer::kCommand).back().request.p).Uid;
  std::string name;
  int worn = 0;
  edit([&](server::Call& call) {
    const server::Character& other = call.player(viewed).character();
    name = other.User.Name;
    // The comparison adds 1 for each piece whose HeroId is the lead hero's and 0 for the rest of
    // the pack.
    for (const auto& [id, goods] : other.Pack) worn += goods.HeroId == kLeadHero;
  });
  EXPECT_EQ(text("FriendInfoLayer/name_Text"), name);
  int filled = 0;
  // The braces are filled with the slot, so slot 1 gives equipCell1_Image and weaponCell1_Image.
  // The pattern is put together at run time, hence fmt::runtime in place of the usual compile-time
  // check.
  for (const char* kind : {"equipCell{}_Image", "weaponCell{}_Image"}) {
    for (int slot = 1; slot <= kSlotCount; ++slot)
      filled += sees(fmt::format(fmt::runtime(std::string("FriendInfoLayer/") + kind + "/iconImg"), slot));
  }
  EXPECT_EQ(filled, worn) << "every piece that the friend wears, and no other";
  EXPECT_NE(node("FriendInfoLayer/hero_Image").childCount(), 0) << "the figure stands in its place";
  tap("close_Button");
  expectSameAfterLogin();
  EXPECT_EQ(friendsOnServer(), friends);
}

TEST_F(FriendsJourney, PaidFlowersAreCheckedAgainstTheSilverHeldAndTheChooserKeepsToOneOrMore) {
  enterHub(30, [](server::Call& call) {
    // Leaves two free flowers for the day and one silver less than three flowers cost: at 500
    // each, 1499.
    const int rival = call.store.rivals(call.world).front();
    server::town::befriend(call, call.uid(), rival);
    call.record<server::Flowers>().FreeGiven.at(call.calendar().day()) = kFreeFlowersPerDay - 2;
    call.player().user().Coin = 3 * kFlowerSilver - 1;
  });
  tap("Button_friend");
  tap("given_Button");
  tap("given_Button");
  EXPECT_EQ(sent(GiveFlowers::kCommand).size(), 2u) << "the two free flowers go at once";
  tap("given_Button");
  // The chooser refuses to go down, and two steps up then reach three, so it opened at one.
  play({"tap sub_Button", "until \"赠送鲜花的数量必须大于1！\" 1"});
  play({"tap add_Button", "tap add_Button", "wait 0.2"});
  EXPECT_TRUE(sees("\"1500\"")) << "three flowers at 500";
  // 1500 is asked and 1499 held, so the purchase ends in a notice: no third command goes out and
  // no silver is taken.
  play({"tap confirm_Button", "until \"银币不足\" 1", "wait 1"});
  EXPECT_EQ(sent(GiveFlowers::kCommand).size(), 2u);
  EXPECT_EQ(silver(), 3 * kFlowerSilver - 1);
}

TEST_F(FriendsJourney, MailIsReadClaimedAndDeletedAndTheHubsMarkGoes) {
  enterHub(20, [](server::Call& call) {
    call.record<server::Mailbox>() = {};  // without the welcome
    // The sending order matters: the list shows the newest first, so this mail, the only one with
    // a reward, lies at the bottom.
    server::post::send(
        call, call.uid(),
        {.Title = "补偿", .Content = "感谢您的耐心等待。", .Rewards = {{item::kSilver, 2000}}});
    server::post::send(call, call.uid(), {.Title = "活动预告", .Content = "周末双倍经验。"});
    server::post::send(call, call.uid(), {.Title = "维护公告", .Content = "今晚八点停机维护一小时。"});
  });
  EXPECT_TRUE(sees("Button_mail/state"));
  tap("Button_mail");
  ASSERT_TRUE(sees("mailBoxModelCell_Image"));
  EXPECT_TRUE(sees("\"今晚八点停机维护一小时。\"")) << "the newest, whole in the list's reply";
  // Each mail is fetched once a visit.
  for (const char* title : {"\"活动预告\"", "\"维护公告\"", "\"活动预告\""}) tap(title);
  // Three taps make one request: the top mail came whole with the list, and the other is fetched
  // at its first tap but not at its second.
  EXPECT_EQ(sent(ReadMail::kCommand).size(), 1u);
  EXPECT_TRUE(sees("\"周末双倍经验。\""));

  tap("delete_Button");
  EXPECT_TRUE(sees("\"今晚八点停机维护一小时。\"")) << "the one above takes its place";
  tap("delete_Button");
  EXPECT_TRUE(sees("\"感谢您的耐心等待。\"")) << "the new first";
  EXPECT_EQ(sent(DeleteMail::kCommand).size(), 2u);
  // The second request is for the mail with the reward, which came into view only when the other
  // two were deleted.
  EXPECT_EQ(sent(ReadMail::kCommand).size(), 2u);

  const int before = silver();
  tap("get_Button");
  EXPECT_GT(silver(), before);
  EXPECT_TRUE(isDrawn("haveNoMail_Image")) << "beneath the rewards";
  play({"tap confirm_Button", "wait 1", "tap Button_return", "wait 2"});
  EXPECT_FALSE(sees("Button_mail/state"));
  expectSameAfterLogin();
  // A size can never be -1, so a callback that did not run cannot pass for an empty mailbox.
  int left = -1;
  edit([&](server::Call& call) { left = static_cast<int>(call.record<server::Mailbox>().Mails.size()); });
  EXPECT_EQ(left, 0);
}

// A mail's line in the list keeps its title, the arrow after it, the sender and the date on the cell and
// clear of each other, however long the title and the sender's name.
TEST_F(FriendsJourney, ALongTitleAndSenderStayOnTheirMailCell) {
  enterHub(20, [](server::Call& call) {
    call.record<server::Mailbox>() = {};
    server::post::send(
        call, call.uid(),
        {.Title = "竞技场第一赛季排名奖励与称号通知", .From = "防线指挥部战备处后勤科", .Content = "。"});
  });
  tap("Button_mail");
  ASSERT_TRUE(sees("mailBoxModelCell_Image"));
  const Rect cell = node("mailBoxModelCell_Image").worldRect();
  const auto& title = dynamic_cast<const Text&>(node("mailBoxModelCell_Image/mailTitle_Text"));
  const Rect arrow = node("mailBoxModelCell_Image/mailTitle_Text/arrow_Image").worldRect();
  const Rect from = node("mailBoxModelCell_Image/mailFrom_Text").worldRect();
  const Rect date = node("mailBoxModelCell_Image/time_Text").worldRect();
  // Measures the letters themselves from textSize, since the widget's own rectangle need not end
  // where the text does.
  const Rect letters(title.worldRect().origin(), title.textSize());
  for (const Rect& part : {letters, arrow, from, date}) {
    EXPECT_TRUE(part.x >= cell.x && part.right() <= cell.right()) << part.x << ".." << part.right();
  }
  EXPECT_LE(letters.right(), arrow.x) << "the arrow follows the title";
  EXPECT_LT(from.right(), date.x) << "the sender ends before the date";
}

}  // namespace
}  // namespace dusk::test
