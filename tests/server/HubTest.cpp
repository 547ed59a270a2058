/*
 * Sends SyncHub and compares the reply with what the records hold. News, a title or an outfit are
 * first put in place through edit, then one sync or several show what is handed over and what is
 * held back. The power test rebuilds the hero from the login reply alone and sets the result
 * beside the server's own figure.
 */
#include "rules/formulas/CalMilPower.h"
#include "server/dispatch/Call.h"
#include "server/model/HubRecords.h"
#include "server/model/Outfit.h"
#include "server/model/Strength.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using HubSyncTest = ServerTest;

TEST_F(HubSyncTest, SendsEveryFlagButTheClientsOwnAndOnlyNewerNotices) {
  const auto reply = send(SyncHub{});
  EXPECT_EQ(reply.MailState, 1) << "the welcome waits unread";
  EXPECT_EQ(reply.NewTitle, 0);
  EXPECT_FALSE(reply.ChatState);
  EXPECT_EQ(reply.Coin, character().User.Coin);
  ASSERT_FALSE(reply.GgList.empty());
  // The id of the last notice held is left out itself, so a client that passes it on gets none
  // twice.
  EXPECT_TRUE(send(SyncHub{.GgId = reply.GgList.back().Id}).GgList.empty());
}

TEST_F(HubSyncTest, HandsNewsOverOnceAndKeepsATitleUntilTitlesOpen) {
  edit([](server::Call& call) { call.record<server::HubNews>() = {{"first"}, 3}; });
  const auto early = send(SyncHub{});
  EXPECT_EQ(early.Achieve.size(), 1);
  EXPECT_EQ(early.NewTitle, 0);

  // The title has waited in the record while the syncs reported 0. Level 4 is enough to release
  // it, and the next sync hands it over once.
  edit([](server::Call& call) { call.player().raiseTo(kLeadHero, 4); });
  const auto later = send(SyncHub{});
  EXPECT_TRUE(later.Achieve.empty());
  EXPECT_EQ(later.NewTitle, 3);
  EXPECT_EQ(send(SyncHub{}).NewTitle, 0);
}

// The server reckons power from what is worn, with the client's formulas over the rows that the client gets;
// a figure that the client reports changes nothing.
TEST_F(HubSyncTest, ReckonsPowerItselfFromWhatIsWorn) {
  edit([](server::Call& call) {
    call.player().raiseTo(kLeadHero, 30);
    server::fitOut(call, call.uid(), kLeadHero, {.quality = 4, .gun = GUN_TYPE::SNIPER});
    call.player().user().Title = 2;
  });
  // Logs in after the outfit is on, so that the pack rows hold what is worn.
  const EnterGameReply entry = login();
  send(SyncHub{.Capa = 999999, .Hp = 1});
  edit([&](server::Call& call) {
    const JsonMgr& tables = call.tables;
    std::map<PackId, OwnedGoods> goods;
    for (const PackRow& row : entry.Pack) goods.emplace(row.Id, makeGoods(tables, row));
    OwnedHero lead;
    lead.update(entry.Heros.front());
    // The slots are emptied and then filled from the goods' own rows. Suits come after that, since
    // they are found from the pieces in the slots, and the loadout comes last because it takes in
    // both.
    lead.undress();
    for (const auto& [id, piece] : goods) {
      if (piece.HeroId == kLeadHero) placeInSlot(piece, lead.fashionCloth, lead.useWeaponInfo);
    }
    // Hands out pointers into goods, which must therefore stay unchanged while the loadout is in
    // use.
    const GoodsFinder find = [&](PackId id) { return goods.contains(id) ? &goods.at(id) : nullptr; };
    lead.SuitList = findActiveSuit(tables, bodyPieces(lead, find));
    UserRecord user;
    merge(user, entry.User);
    const Loadout loadout = makeLoadout(lead, user, find);

    const server::Strength strength = server::strengthOf(call.player(), tables);
    EXPECT_GT(strength.capa, 0);
    EXPECT_EQ(strength.capa, CalMilPower::calHeroMilPower(tables, loadout));
    // The formula's result is cut to a whole number, as the server's figure is one.
    EXPECT_EQ(strength.hp, static_cast<int>(CalMilPower::calHeroFinalLive(tables, loadout)));
    ASSERT_TRUE(strength.best.contains(GUN_TYPE::SNIPER));
  });
}

}  // namespace
}  // namespace dusk::test
