/*
 * Sends envelopes to the dispatcher and compares the replies with what is left in the SQLite file
 * behind it. Stored state is reached in two ways: edit runs a function on a Call, and database
 * opens a second connection to the file itself. A restart between two steps shows that something
 * was kept on disk and not just in memory. Dropping the dispatcher lets go of the file, so that a
 * test can read it whole or overwrite it.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "rules/protocol/Encoding.h"
#include "rules/protocol/commands/Account.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::HasSubstr;

class Dispatch : public ServerTest {
 protected:
  std::filesystem::path databaseFile() { return folder.path() / "accounts.sqlite"; }
  // Opened without the create flag, so a wrong path throws instead of quietly making a new, empty
  // database.
  SQLite::Database database() { return {databaseFile().string(), SQLite::OPEN_READWRITE}; }
};

TEST_F(Dispatch, ANewAccountGetsACharacterThatIsThereAfterARestart) {
  const EnterGameReply first = login("newcomer");
  EXPECT_TRUE(first.IfNewUser);
  ASSERT_EQ(first.Heros.size(), 1u);
  std::vector<int> weaponPositions;
  for (const PackRow& row : first.Pack) {
    EXPECT_EQ(row.ExistTime, kNeverExpires);
    // Raw ids above 20,000,000 count as weapons here. The matcher below also fixes their order:
    // the one at position 101 comes before the one at 0.
    if (raw(row.ItemId) > 20'000'000) weaponPositions.push_back(row.Position.value());
  }
  EXPECT_THAT(weaponPositions, testing::ElementsAre(101, 0));
  EXPECT_THAT(first.Passerbys.value(), testing::SizeIs(testing::Gt(5u)));

  // The gold is changed before the restart, so the second login has to show the saved sum: a
  // character made anew would lack the 7.
  edit([](Call& call) { call.player().grant(item::kGold, 7); });
  restartServer();
  const EnterGameReply second = login("newcomer");
  EXPECT_FALSE(second.IfNewUser);
  EXPECT_EQ(second.User.UId, first.User.UId);
  EXPECT_EQ(second.User.Gold, *first.User.Gold + 7);
  EXPECT_EQ(second.Passerbys->size(), first.Passerbys->size());
}

TEST_F(Dispatch, OnlyThePlayersLatestTokenIsAcceptedAndItIsNotStored) {
  // Built before the login below, so it carries the token which that login replaces.
  const RequestEnvelope old = envelope(GetUser{});
  const std::string token = login().Token;
  EXPECT_EQ(exchange(old).error(), ErrorCode::SessionInvalid);

  RequestEnvelope borrowed = envelope(GetUser{});
  // Another player's id with this player's token. It is signed anew, so the signature fits and the
  // session check is what refuses it.
  borrowed.u = *login("other").User.UId;
  borrowed.sign(kDefaultSignKey);
  EXPECT_EQ(exchange(borrowed).error(), ErrorCode::SessionInvalid);

  RequestEnvelope forged = envelope(GetUser{});
  forged.sign("wrongkey");
  EXPECT_EQ(exchange(forged).error(), ErrorCode::General);

  // SQLite folds its write-ahead log into the main file when the last connection closes, so the
  // dispatcher goes first and the whole content can be searched for the token.
  dispatcher.reset();
  EXPECT_THAT(readWholeFile(databaseFile()).value(), testing::Not(HasSubstr(token)));
}

TEST_F(Dispatch, AResentRequestGetsItsStoredReply) {
  const RequestEnvelope request = envelope(GetUser{});
  const wire::Value first = exchange(request).P;
  // The gold makes a freshly worked out reply differ from the first one. The same envelope must
  // still get the old reply, even after a restart, while a new envelope gets the new sum.
  edit([](Call& call) { call.player().grant(item::kGold, 1); });
  restartServer();
  EXPECT_EQ(exchange(request).P, first);
  EXPECT_NE(exchange(envelope(GetUser{})).P, first);
}

TEST_F(Dispatch, MalformedRequestsAreRefused) {
  // From the outside in: no payload, no base64, broken JSON, JSON that is no object, nesting
  // 100,000 deep, an unknown command number, a field of the wrong type, and a command without its
  // fields.
  const std::string payloads[] = {
      "",
      "not base64!",
      base64_encode("{"),
      base64_encode("[1]"),
      base64_encode(std::string(100'000, '[')),
      envelope(4242, wire::Value::Object{}).toPayload(),
      envelope(ReportError::kCommand, wire::Value::Object{{"Code", wire::Value::Array{1}}}).toPayload(),
      envelope(EnterGame::kCommand, wire::Value::Object{}).toPayload()};
  for (const std::string& payload : payloads) {
    EXPECT_EQ(ReplyEnvelope::fromBody(dispatcher->answer(payload)).error(), ErrorCode::BadParameters)
        << payload.substr(0, 40);
  }
  // This one decodes well, so the refusal comes with a code of its own instead of BadParameters.
  EXPECT_EQ(refusal(EnterGame{.PTId = "-1"}), ErrorCode::RegistrationFailed);
}

// A command that a new feature numbered like one of the old.
struct Twin {
  static constexpr int kCommand = GetUser::kCommand;
  WIRE_FIELDS()
  using Reply = EmptyReply;
};

// The clash has to show while the handlers are being gathered, not when a player's command reaches
// the wrong one. The number still has a handler after the refused add.
TEST(Handlers, ANumberThatAlreadyHasAHandlerIsRefused) {
  server::Handlers handlers;
  server::addAllFeatures(handlers);
  EXPECT_THROW(handlers.add<Twin>([](Call&, const Twin&) { return EmptyReply{}; }), std::logic_error);
  EXPECT_NE(handlers.find(GetUser::kCommand), nullptr);
}

TEST_F(Dispatch, ErrorReportsNeedNoLoginAndAreBounded) {
  // Ten more than the 200 that are kept. The last, at i == 209, is 50,000 characters long and must
  // be stored cut to less than 20,000.
  for (int i = 0; i < 210; ++i) {
    RequestEnvelope request = envelope(ReportError{std::string(i == 209 ? 50'000 : 5, 'x')});
    request.Tk = "";
    ASSERT_TRUE(exchange(request).ok());
  }
  edit([](Call& call) {
    EXPECT_EQ(call.store.errorReports().size(), 200u);
    EXPECT_LT(call.store.errorReports().back().size(), 20'000u);
  });
}

TEST_F(Dispatch, ARefusalKeepsNothingOfWhatCameBefore) {
  const UserRecord before = character().User;
  // The name and the silver are changed first, then the spending asks for one gold more than is
  // held and throws. Both earlier changes must be undone with it.
  const auto overspend = [&](Call& call) {
    call.store.setName(call.uid(), "halfway");
    call.player().grant(item::kSilver, 5);
    call.player().spend(item::kGold, before.Gold + 1);
  };
  EXPECT_THROW(edit(overspend), server::Refusal);
  EXPECT_EQ(character().User.Coin, before.Coin);
  edit([](Call& call) { EXPECT_EQ(call.store.playerNamed("halfway"), std::nullopt); });
}

TEST_F(Dispatch, DamagedDataIsReportedAndLeftAsItIs) {
  const std::string damaged = R"({"Pack":"oops"})";
  // Still valid JSON, but Pack is text. Without a WHERE the update hits each row, so the count
  // below finds a row as soon as the refused login has written anything back.
  database().exec("UPDATE records SET json = '" + damaged + "'");
  EXPECT_EQ(refusal(EnterGame{.PTId = "tester"}), ErrorCode::UserDataFailed);
  EXPECT_EQ(database().execAndGet("SELECT count(*) FROM records WHERE json != '" + damaged + "'").getInt(),
            0);

  dispatcher.reset();
  // An empty file is damage too, and not a new database that forgets every account.
  for (const std::string& garbage : {std::string(8192, 'g'), std::string()}) {
    // A log left beside the file belongs to its earlier content, and SQLite could bring pages from
    // it back over the garbage.
    std::filesystem::remove(databaseFile().string() + "-wal");
    std::ofstream(databaseFile(), std::ios::binary | std::ios::trunc) << garbage;
    EXPECT_THAT([&] { restartServer(); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("accounts.sqlite"), HasSubstr("Restore it from a copy"))));
    EXPECT_EQ(readWholeFile(databaseFile()).value(), garbage);
  }
}

TEST_F(Dispatch, PropsStackAndPartnersJoinArmed) {
  edit([](Call& call) {
    server::Player player = call.player();
    // Counted first, since a new character may own some already. With 3 held, granting 2 gives one
    // row of 5, and spending 5 leaves a count of 0 and nothing in the bag.
    const int potions = player.held(item::kLifePotion);
    EXPECT_EQ(player.grant(item::kLifePotion, 2).at(0).Num, potions + 2);
    EXPECT_EQ(player.spend(item::kLifePotion, potions + 2)->Num, 0);
    EXPECT_EQ(player.findInBag(item::kLifePotion), nullptr);

    // Level 11 is the last one with the lead hero alone. At 12 hero 2 joins, already fighting and
    // with the gun from its own table row at position 101.
    player.raiseTo(kLeadHero, 11);
    EXPECT_EQ(player.heroTable().size(), 1u);
    player.raiseTo(kLeadHero, 12);
    EXPECT_EQ(player.hero(2).State, HeroState::Fighting);
    EXPECT_EQ(server::required(player.wornAt(2, 101)).ItemId, call.tables.Hero.at(2).Gun);
  });
  EXPECT_THAT(send(GetPack{}).Pack, testing::Contains(testing::Field(&PackRow::HeroId, 2)));
  EXPECT_EQ(send(GetUser{}).User.Lv, 12);
}

}  // namespace
}  // namespace dusk::test
