/*
 * Checks how a player finds an arena rival, sees his card and loadout, and spends or buys the
 * day's challenges. MatchRival stores a rival in the player's ArenaStanding, GetArena shows him
 * again, and ChallengeRival takes a challenge and leaves the Pending mark that a later result
 * needs. Tests that need a known opponent write him into the standing directly instead of
 * matching. Commands and edit() act for whoever logged in last, so the tests switch players with
 * login().
 */
#include "rules/protocol/commands/Arena.h"

#include "server/model/Outfit.h"
#include "server/model/Strength.h"
#include "server/storage/Store.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;

constexpr std::int64_t kDay = 24 * 3600;

class ArenaTest : public ServerTest {
 protected:
  ArenaTest() {
    // A fixed afternoon keeps the daily counters independent of the hour at which the tests run.
    now = server::Calendar::parse("2025-03-05 15:00");  // a Wednesday
    edit([](Call& call) {
      call.player().raiseTo(kLeadHero, 30);
      server::fitOut(call, call.uid(), kLeadHero, {});
    });
  }
  void setMoney(int silver, int gold) {
    edit([&](Call& call) {
      call.player().user().Coin = silver;
      call.player().user().Gold = gold;
    });
  }
  // Returns a copy, so a later command does not change what the test is holding.
  server::ArenaStanding standing() {
    server::ArenaStanding kept;
    edit([&](Call& call) { kept = call.record<server::ArenaStanding>(); });
    return kept;
  }
  // A second real player of the world, fitted out with a sniper rifle and a title.
  int otherPlayer() {
    const int other = login("other").User.UId.value();
    // The login above makes the other player the current one, so call.player() and call.uid() mean
    // him here.
    edit([](Call& call) {
      call.player().raiseTo(kLeadHero, 28);
      server::fitOut(call, call.uid(), kLeadHero, {.gun = GUN_TYPE::SNIPER});
      call.player().user().Title = 3;
      call.player().user().Vip = 2;
      server::town::addArenaScore(call, call.uid(), 1300);
    });
    // Goes back to the first player; otherwise the caller's next commands would be sent by the
    // opponent.
    login();
    return other;
  }
};

TEST_F(ArenaTest, TheFirstMatchIsFreeAndEachLaterOneCostsSilverAndFindsAnotherRival) {
  setMoney(1000, 0);
  const GetArena::Reply opened = send(GetArena{});
  // Opening the arena does not match anyone, so there is no rival until MatchRival is sent.
  EXPECT_FALSE(opened.Rival);
  EXPECT_EQ(opened.FightNum, kDailyChallenges);

  const MatchRival::Reply first = send(MatchRival{});
  ASSERT_TRUE(first.Rival);
  // Coin is left out when nothing was paid; after a paid match it holds the silver that remains,
  // 1000 - 500 = 500, and not the price.
  EXPECT_FALSE(first.Coin);
  EXPECT_NE(first.Rival->Uid, uid());
  EXPECT_GE(first.Rival->Level, 25) << "a player who has come to the arena himself";
  EXPECT_EQ(character().User.Coin, 1000);
  EXPECT_EQ(send(GetArena{}).Rival->Uid, first.Rival->Uid) << "the rival is kept";

  const MatchRival::Reply second = send(MatchRival{});
  ASSERT_TRUE(second.Rival);
  EXPECT_NE(second.Rival->Uid, first.Rival->Uid);
  EXPECT_EQ(second.Coin, 1000 - kRematchSilver);
  EXPECT_EQ(character().User.Coin, 1000 - kRematchSilver);

  // 499 silver: refused, and the rival stays who he was.
  setMoney(kRematchSilver - 1, 0);
  EXPECT_EQ(refusal(MatchRival{}), ErrorCode::SilverShort);
  // The price is checked before a new rival is drawn, so a refusal leaves both the rival and the
  // silver alone.
  EXPECT_EQ(send(GetArena{}).Rival->Uid, second.Rival->Uid);
  EXPECT_EQ(character().User.Coin, kRematchSilver - 1);
}

// A fresh season leaves most scores alike: the level must count first, or a newcomer meets the veterans.
TEST_F(ArenaTest, RivalsAreOfAboutThePlayersLevelBeforeTheirScoreIsNear) {
  // Enough for the seven paid matches below, which take 3500 silver.
  setMoney(100000, 0);
  std::vector<int> peers;
  edit([&](Call& call) {
    for (const int other : server::town::players(call)) {
      if (other == call.uid()) continue;
      // The first six others come to level 31, next to the player's 30, and the rest to 80.
      const bool peer = peers.size() < 6;
      call.player(other).user().Lv = peer ? 31 : 80;
      if (peer) {
        peers.push_back(other);
        // Moves the peers away in score while the level 80 players keep theirs, so a match that
        // looked at the score first would pick a veteran.
        server::town::addArenaScore(call, other, 500);
      }
    }
  });
  ASSERT_EQ(peers.size(), 6u);
  // Eight matches are more than there are peers, so a peer must come round again before a level 80
  // player is offered.
  for (int match = 0; match < 8; ++match) {
    const MatchRival::Reply reply = send(MatchRival{});
    ASSERT_TRUE(reply.Rival);
    EXPECT_EQ(reply.Rival->Level, 31) << "a veteran of the same score came first";
  }
}

TEST_F(ArenaTest, TheRivalsCardAndLoadoutAreHisRealRecords) {
  const int other = otherPlayer();
  edit([&](Call& call) { call.record<server::ArenaStanding>().Rival = other; });
  // His pack and strength are read from his own login, to compare the card with what he sees
  // himself.
  login("other");
  const server::Character theirs = character();
  int power = 0;
  edit([&](Call& call) { power = server::strengthOf(call.player(), call.tables).capa; });
  login();

  const ArenaRival rival = send(GetArena{}).Rival.value();
  EXPECT_EQ(rival.Uid, other);
  EXPECT_EQ(rival.Name, theirs.User.Name);
  EXPECT_EQ(rival.Level, 28);
  EXPECT_EQ(rival.RankScore, 1300);
  EXPECT_EQ(rival.RankId, 2) << "1300 reaches the second rank";
  EXPECT_EQ(rival.Capa, power);

  const ChallengeRival::Reply loadout = send(ChallengeRival{other});
  EXPECT_EQ(loadout.Title, 3);
  EXPECT_EQ(loadout.Vip, 2);
  EXPECT_EQ(loadout.Hero.HeroId, kLeadHero);
  EXPECT_EQ(loadout.Hero.Level, 28);
  int worn = 0;
  for (const auto& [id, goods] : theirs.Pack) {
    // Goods with another HeroId, such as those lying in the bag, are not part of the lead hero's
    // outfit.
    if (goods.HeroId != kLeadHero) continue;
    ++worn;
    const auto sent = std::ranges::find(loadout.Equips, goods.Id, &PackRow::Id);
    // Must stop the test here, because the next lines dereference the iterator.
    ASSERT_NE(sent, loadout.Equips.end());
    EXPECT_EQ(sent->ItemId, goods.ItemId);
    EXPECT_EQ(sent->Position, goods.Position);
    EXPECT_TRUE(std::ranges::count(rival.Items, static_cast<int>(goods.ItemId)));
  }
  // The loop shows that nothing worn is missing; equal counts show that nothing else was sent
  // along.
  EXPECT_EQ(std::ssize(loadout.Equips), worn);
  EXPECT_GE(worn, 5) << "a gun and four pieces of clothing";
  EXPECT_EQ(standing().Pending, other) << "the result that may follow";
}

TEST_F(ArenaTest, ChallengesRunOutAreBoughtFiveForFiveGoldAndComeBackTheNextDay) {
  const int other = otherPlayer();
  edit([&](Call& call) { call.record<server::ArenaStanding>().Rival = other; });
  // Exactly the price of one pack, so that the first purchase leaves 0 gold and the second is
  // refused.
  setMoney(0, kChallengePackGold);
  // The same rival may be challenged again and again, even with no result reported in between.
  for (int i = 0; i < kDailyChallenges; ++i) send(ChallengeRival{other});
  EXPECT_EQ(send(GetArena{}).FightNum, 0);
  EXPECT_EQ(refusal(ChallengeRival{other}), ErrorCode::NoChallengesLeft);

  const BuyChallenges::Reply bought = send(BuyChallenges{});
  EXPECT_EQ(bought.FightNum, kChallengePackSize);
  EXPECT_EQ(bought.Gold, 0);
  EXPECT_EQ(refusal(BuyChallenges{}), ErrorCode::GoldShort);
  EXPECT_EQ(send(GetArena{}).FightNum, kChallengePackSize);
  send(ChallengeRival{other});
  EXPECT_EQ(send(GetArena{}).FightNum, kChallengePackSize - 1);

  now += kDay;
  // The new day sets the number back to the daily one; the bought challenges left over from
  // yesterday are not added.
  EXPECT_EQ(send(GetArena{}).FightNum, kDailyChallenges);
}

TEST_F(ArenaTest, OnlyTheRivalOrTheFirstPlacesMayBeChallenged) {
  EXPECT_EQ(refusal(ChallengeRival{uid()}), ErrorCode::CannotChallengeSelf);
  EXPECT_EQ(refusal(ChallengeRival{0}), ErrorCode::NoSuchPlayer);
  // A player far down the season's ranking, whom no match has found.
  int stranger = 0;
  // The first loop has no break, so the stranger is the last player in the list.
  edit([&](Call& call) {
    for (const int player : server::town::players(call))
      if (player != call.uid()) stranger = player;
    // The place is counted only for players who are neither the user nor the stranger, so twelve
    // others get 2001 to 2012 points and push the stranger out of the first places.
    for (int place = 0; const int player : server::town::players(call)) {
      if (player != call.uid() && player != stranger && ++place <= 12)
        server::town::addArenaScore(call, player, 2000 + place);
    }
  });
  EXPECT_EQ(refusal(ChallengeRival{stranger}), ErrorCode::NotARival);
  // Refusals come before the count, so a wrong target costs no challenge.
  EXPECT_EQ(standing().Challenges.Count, 0) << "a refused challenge takes none";
}

TEST_F(ArenaTest, TheArenaOpensAtItsLevel) {
  // One below 25, the level that the first test expects of a matched rival. The checks ask only
  // that there is a refusal, not which one.
  edit([](Call& call) { call.player().user().Lv = 24; });
  EXPECT_TRUE(refusal(GetArena{}));
  EXPECT_TRUE(refusal(MatchRival{}));
  EXPECT_TRUE(refusal(BuyChallenges{}));
}

}  // namespace
}  // namespace dusk::test
