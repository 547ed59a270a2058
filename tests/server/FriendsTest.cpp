/*
 * Plays flowers, friendships, profiles and mail from both sides. Requests speak for the account
 * that logged in last, so a test changes sides with login and then compares what each player sees.
 * States that would take long to reach, such as a full friend list or a given sum of silver, are
 * written through edit. Where seeded players must act on their own, letTownCatchUp moves the town
 * on, and their records are read from the store because no session is theirs.
 */
#include "rules/protocol/commands/Friends.h"
#include "rules/protocol/commands/Hub.h"
#include "rules/protocol/commands/Mail.h"
#include "server/model/Outfit.h"
#include "server/storage/Store.h"
#include "server/world/PostOffice.h"
#include "server/world/TownRecords.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;

class FriendsTest : public ServerTest {
 protected:
  int silver() { return character().User.Coin; }
  void setSilver(int coin) {
    edit([&](Call& call) { call.player().user().Coin = coin; });
  }
  int aRival() {
    // Needs a world with at least one seeded player, since front has no meaning on an empty list.
    int rival = 0;
    edit([&](Call& call) { rival = call.store.rivals(call.world).front(); });
    return rival;
  }
  // A second real player of the same world; the first one is logged in again afterwards.
  int otherPlayer(const std::string& account = "other") {
    const int other = login(account).User.UId.value();
    login();
    return other;
  }
};

TEST_F(FriendsTest, FreeFlowersGoFirstThenEachCostsSilverAndTheFreeOnesComeBackTheNextDay) {
  const int friendUid = otherPlayer();
  setSilver(10'000);
  // Each step goes on from the one before. Four flowers with 2 free ones left means 2 to pay:
  // 10,000 - 2 x 500 = 9,000, and no free one remains.
  struct Step {
    int count;
    int silverAfter;
    int freeAfter;
  };
  // Three free; two free and two at 500; then all paid.
  for (const Step step : {Step{3, 10'000, 2}, Step{4, 9'000, 0}, Step{1, 8'500, 0}}) {
    const GiveFlowers::Reply reply = send(GiveFlowers{friendUid, step.count});
    EXPECT_EQ(reply.Coin, step.silverAfter);
    EXPECT_EQ(silver(), step.silverAfter);
    EXPECT_EQ(reply.FreeFlowers, step.freeAfter);
  }
  // Eight flowers have been given by now, yet the count stands at the daily free allowance: paid
  // ones are not in it.
  EXPECT_EQ(send(GetFriends{}).FlowerUse, kFreeFlowersPerDay);

  // Short of silver: refused, and nothing is taken or given.
  setSilver(999);
  // Two paid flowers cost 1,000, one silver more than there is. The order is refused as a whole;
  // it does not shrink to the one flower that could be paid.
  EXPECT_EQ(refusal(GiveFlowers{friendUid, 2}), ErrorCode::SilverShort);
  EXPECT_EQ(silver(), 999);
  // 3 + 4 + 1 from the steps and this one make 9, so the refused two were not counted. Its price
  // leaves 499 silver.
  EXPECT_EQ(send(GiveFlowers{friendUid, 1}).Score, 9) << "received so far, the one just given with them";

  // A full day passes one daily reset whatever the hour at which the test starts.
  now += server::Calendar::kDay;
  const GiveFlowers::Reply tomorrow = send(GiveFlowers{friendUid, 1});
  EXPECT_EQ(tomorrow.Coin, 499) << "yesterday's last paid flower, and today's free one";
  EXPECT_EQ(tomorrow.FreeFlowers, kFreeFlowersPerDay - 1);

  // A thousand flowers would also cost far more than the 499 silver left. BadParameters instead of
  // SilverShort shows that the range is checked before the price.
  for (const int count : {0, -3, 1000})
    EXPECT_EQ(refusal(GiveFlowers{friendUid, count}), ErrorCode::BadParameters);
  EXPECT_EQ(refusal(GiveFlowers{999'999, 1}), ErrorCode::NoSuchPlayer);
}

TEST_F(FriendsTest, APlayerMayGiveFlowersToThemselfAndBothSidesKeepTheRecord) {
  const int other = otherPlayer();
  const GiveFlowers::Reply own = send(GiveFlowers{uid(), 2});
  EXPECT_EQ(own.Score, 2);
  // Behind everyone of the world who has received more.
  int ahead = 0;
  // Only those with strictly more than 2 stand ahead, so neither the player nor anyone level with
  // them counts. With three ahead the rank is 4.
  edit([&](server::Call& call) {
    for (const int player : call.store.players(call.world))
      if (call.records().get<server::Flowers>(player).Received > 2) ++ahead;
  });
  EXPECT_EQ(own.Rank, ahead + 1);
  send(GiveFlowers{other, 1});

  const auto records = send(GetFlowerRecords{}).List;
  // The gift to oneself leaves two records, one given and one received; the gift to the other
  // player adds the third.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Ty, kFlowersGiven) << "newest first";
  EXPECT_EQ(records[0].Num, 1);
  EXPECT_EQ(records[0].Name, "幸存者" + std::to_string(other));

  login("other");
  const auto theirs = send(GetFlowerRecords{}).List;
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(theirs[0].Ty, kFlowersReceived);
}

TEST_F(FriendsTest, TwoPlayersBecomeFriendsWithinTheirCapacityAndPartAgain) {
  const int me = uid();
  const int other = otherPlayer();
  EXPECT_EQ(refusal(AskFriend{me}), ErrorCode::CannotBefriendSelf);
  send(AskFriend{other});
  for (const FriendRecord& row : send(GetSuggestedFriends{}).List)
    EXPECT_NE(row.Uid, other) << "already asked";

  login("other");
  EXPECT_EQ(send(SyncHub{}).FriendReq, 1);
  const auto requests = send(GetFriendRequests{}).List;
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Uid, me);
  // A full list takes no one more; the request waits.
  edit([&](Call& call) { call.record<server::Friendships>().Friends.assign(20, me + 1000); });
  // The twenty entries hold an id other than the asker's, so it is the length of the list that
  // refuses, not a friendship that exists already.
  EXPECT_EQ(refusal(AcceptFriend{me}), ErrorCode::FriendsFull);
  edit([&](Call& call) { call.record<server::Friendships>().Friends.clear(); });
  // The same request can be accepted once there is room, which shows that the refusal above did
  // not use it up.
  send(AcceptFriend{me});
  EXPECT_EQ(refusal(AcceptFriend{me}), ErrorCode::NoSuchFriendRequest) << "answered once";
  EXPECT_EQ(send(SyncHub{}).FriendReq, 0);

  login();
  const GetFriends::Reply mine = send(GetFriends{});
  ASSERT_EQ(mine.List.size(), 1u);
  EXPECT_EQ(mine.List[0].Uid, other);
  EXPECT_EQ(mine.FriendNum, 1);
  EXPECT_EQ(login().User.FriendNum, 1) << "the login tells it too";
  EXPECT_EQ(refusal(AskFriend{other}), ErrorCode::AlreadyFriends);

  // Ended from one side only, yet the friend must also be gone from the other player's list, which
  // is looked at after the change of login.
  send(EndFriendship{other});
  EXPECT_EQ(refusal(EndFriendship{other}), ErrorCode::NotFriends);
  login("other");
  EXPECT_TRUE(send(GetFriends{}).List.empty());
}

TEST_F(FriendsTest, ASeededPlayerAnswersAFriendRequestWithinAMinute) {
  const int rival = aRival();
  letTownCatchUp(0);
  send(AskFriend{rival});
  letTownCatchUp(60);
  std::vector<int> waiting;
  edit([&](Call& call) { waiting = call.records().get<server::Friendships>(rival).Requests; });
  EXPECT_EQ(std::ranges::count(waiting, uid()), 0) << "others of the town may be asking meanwhile";
  // Answered one way or the other: no longer suggested while a friend, suggested again if refused.
  const auto friends = send(GetFriends{}).List;
  const auto suggested = send(GetSuggestedFriends{}).List;
  const auto listed = [&](const std::vector<FriendRecord>& rows) {
    return std::ranges::count(rows, rival, &FriendRecord::Uid);
  };
  // A friend is listed once among the friends, a refused one once among the suggestions. A sum of
  // 0 would mean that the rival is in neither list, 2 that a friend is still suggested.
  EXPECT_EQ(listed(friends) + listed(suggested), 1);
}

// Many asks find the other's list full, and the town has more to do than make friends: two days are given.
TEST_F(FriendsTest, OverTwoDaysTheSeededPlayersAskForFriendsAndGiveFlowersOnTheirOwn) {
  // The flowers received, and who is tied to whom: a refused request and a new one leave the count as it was.
  const auto census = [&] {
    std::pair<int, std::vector<std::vector<int>>> flowersAndTies;
    edit([&](Call& call) {
      for (const int rival : call.store.rivals(call.world)) {
        flowersAndTies.first += call.records().get<server::Flowers>(rival).Received;
        const server::Friendships& ties = call.records().get<server::Friendships>(rival);
        // Whole lists are kept and compared by position, which needs the store to name the rivals
        // in the same order both times.
        flowersAndTies.second.push_back(ties.Friends);
        flowersAndTies.second.push_back(ties.Requests);
      }
      // The player may be the one they ask.
      flowersAndTies.second.push_back(call.record<server::Friendships>().Requests);
    });
    return flowersAndTies;
  };
  letTownCatchUp(0);
  const auto [flowers, ties] = census();
  letTownCatchUp(2 * server::Calendar::kDay);
  const auto [flowersLater, tiesLater] = census();
  EXPECT_GT(flowersLater, flowers);
  EXPECT_NE(tiesLater, ties);
}

TEST_F(FriendsTest, TheProfileShowsTheOtherPlayersRealLoadout) {
  const int other = otherPlayer();
  login("other");
  edit([](Call& call) {
    call.player().raiseTo(kLeadHero, 30);
    server::fitOut(call, call.uid(), kLeadHero, {.gun = GUN_TYPE::SNIPER});
    // Slots 1, 2 and 3 reach the profile as positions, each with 100 added: "101,102,103".
    call.player().hero(kLeadHero).WeaponSlots = {1, 2, 3};
    call.player().user().Title = 3;
  });
  // Taken while the other account is still logged in; after the next login character() would show
  // the viewer instead.
  const server::Character theirs = character();
  login();
  const ViewPlayer::Reply profile = send(ViewPlayer{other});
  EXPECT_EQ(profile.User.Name, theirs.User.Name);
  EXPECT_EQ(profile.User.Level, 30);
  EXPECT_EQ(profile.User.Title, 3);
  EXPECT_EQ(profile.Hero.WeaponPosi, "101,102,103");
  int worn = 0;
  for (const auto& [id, goods] : theirs.Pack) {
    // Goods in the bag or on another hero do not belong in the profile.
    if (goods.HeroId != kLeadHero) continue;
    ++worn;
    const auto shown = std::ranges::find(profile.Equips, goods.Position, &ProfileGoods::Position);
    ASSERT_NE(shown, profile.Equips.end());
    EXPECT_EQ(shown->ItemId, static_cast<int>(goods.ItemId));
    EXPECT_EQ(shown->Level, goods.Level);
  }
  // Each worn piece was found above, so equal numbers mean that the profile shows nothing besides
  // them.
  EXPECT_EQ(std::ssize(profile.Equips), worn);
  EXPECT_GE(worn, 5) << "a gun and four pieces of clothing";
  EXPECT_EQ(refusal(ViewPlayer{0}), ErrorCode::NoSuchPlayer);
}

TEST_F(FriendsTest, MailIsReadClaimedOnceAndDeletedAndTheHubsMarkFollows) {
  int plain = 0;
  edit([&](Call& call) {
    plain = server::post::send(call, call.uid(), {.Title = "公告", .Content = "你好"});
  });
  EXPECT_EQ(send(SyncHub{}).MailState, 1);
  const GetMails::Reply box = send(GetMails{});
  ASSERT_EQ(box.List.size(), 2u);
  // The newest mail comes first, so the welcome, which was there before the notice, is the last of
  // the two.
  const int welcome = box.List.back().Id;
  EXPECT_EQ(send(ReadMail{welcome}).Mail.Type, kMailWithRewards);
  // The notice was never opened with ReadMail: fetching the list and opening the welcome are
  // enough to clear the mark.
  EXPECT_EQ(send(SyncHub{}).MailState, 0) << "both are read";

  const int before = silver();
  const RewardReply claimed = send(ClaimMail{welcome});
  // A reply without a silver sum counts as 0 and fails here.
  EXPECT_GT(claimed.Coin.value_or(0), before);
  EXPECT_EQ(refusal(ClaimMail{welcome}), ErrorCode::MailFetchFailed);
  EXPECT_EQ(refusal(ClaimMail{plain}), ErrorCode::MailFetchFailed) << "nothing to claim";
  send(DeleteMail{plain});
  EXPECT_EQ(refusal(ReadMail{plain}), ErrorCode::MailFetchFailed);
  // Only the notice was deleted by request, so an empty box shows that claiming took the welcome
  // out of it too.
  EXPECT_TRUE(send(GetMails{}).List.empty());
}

}  // namespace
}  // namespace dusk::test
