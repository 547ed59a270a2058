/*
 * Sends the server requests that ordinary play would not: altered at random, from two servers on
 * one folder, with wrong secrets, lapsed tokens or repeated stamps. After them the tests compare
 * the stored character and the error codes with what the rules allow. Two clocks are moved by
 * hand: wallTime governs login waits and the age of tokens, while now is the game's clock, against
 * which request stamps are measured.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Random.h"
#include "rules/protocol/commands/Account.h"
#include "rules/protocol/commands/Arena.h"
#include "rules/protocol/commands/Army.h"
#include "rules/protocol/commands/Arsenal.h"
#include "rules/protocol/commands/Backpack.h"
#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/commands/Camp.h"
#include "rules/protocol/commands/Daily.h"
#include "rules/protocol/commands/Events.h"
#include "rules/protocol/commands/Forge.h"
#include "rules/protocol/commands/Friends.h"
#include "rules/protocol/commands/Guide.h"
#include "rules/protocol/commands/Login.h"
#include "rules/protocol/commands/Mail.h"
#include "rules/protocol/commands/Parts.h"
#include "rules/protocol/commands/Recharge.h"
#include "rules/protocol/commands/Shop.h"
#include "rules/protocol/commands/Skills.h"
#include "rules/protocol/commands/Tasks.h"
#include "rules/protocol/commands/Titles.h"
#include "rules/protocol/commands/Vehicles.h"
#include "server/model/BattleRecords.h"
#include "server/model/Outfit.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;
using wire::Value;

class Abuse : public ServerTest {
 protected:
  // Mostly small, so that it often names a hero, slot, skill or piece of goods that exists.
  int oddNumber() {
    // About one number in four is an edge value; the rest are split between 1 to 3 and 1 to 40.
    // upTo counts from 1, hence the -1 for the index.
    constexpr int kEdges[] = {0, -1, 101, 102, 1 << 30, INT32_MAX, INT32_MIN};
    return random.upTo(4) == 1 ? kEdges[random.upTo(std::size(kEdges)) - 1]
                               : random.upTo(random.upTo(2) == 1 ? 3 : 40);
  }

  // Keeps the shape as a rule, or the request would never get past the decoder.
  Value mutate(const Value& value) {
    // About one value in thirty changes its type, to a huge number or a piece of text. The
    // function calls itself for each member, so this can strike at any depth, and a request with
    // many members is hit more often.
    if (random.upTo(30) == 1) return random.upTo(2) == 1 ? Value(1e300) : Value("'; --");
    if (const auto* members = value.as<Value::Object>()) {
      Value changed = Value::Object{};
      for (const auto& [name, member] : *members) changed.set(name, mutate(member));
      return changed;
    }
    if (const auto* samples = value.as<Value::Array>()) {
      // Makes zero to three items, each altered from the first sample. An empty array gives no
      // sample, so its items become plain numbers.
      Value::Array items(random.between(0, 3));
      for (Value& item : items) item = mutate(samples->empty() ? Value(0) : samples->front());
      return items;
    }
    // Text turns into a pair of numbers such as 3,17, so a field that is read as a list still has
    // something to parse.
    if (value.as<std::string>()) return fmt::format("{},{}", oddNumber(), oddNumber());
    return oddNumber();
  }

  template <Command... C>
  std::vector<RequestEnvelope> blanks() {
    // Makes one request for each command listed, with default parameters; mutate takes the shape
    // of its output from these.
    return {envelope(C{})...};
  }

  // The fixed seed makes a failing run repeat with the same values. One draw more or less shifts
  // all that follow.
  Random random{1};
};

TEST_F(Abuse, MutatedRequestsAreRefusedWithoutATraceOrLeaveASoundCharacter) {
  // Level, outfit and money are there so that a fair share of the requests can succeed; a bare
  // character would be refused almost everywhere.
  edit([](Call& call) {
    call.player().raiseTo(kLeadHero, 30);
    server::fitOut(call, call.uid(), kLeadHero, {});
    call.player().grant(item::kSilver, 1'000'000);
    call.player().grant(item::kGold, 10'000);
  });
  auto commands =
      blanks<WearGoods, BreakDownGoods, SellGoods, BuyBagCells, OpenWeaponSlot, SetPartnerState, ReportTask,
             GetPoints, EnterStage, TurnPaidCard, Revive, ReportArena, ReportGuide, SetSkillSlot, LearnSkill,
             UpgradeSkill, WearTitle, UpgradeGoods, RebuildWeapon, FitPart, FitAllParts, CompoundParts>();
  for (RequestEnvelope& more :
       blanks<OpenArsenalBox, ExchangeBoxes, CompoundVehicle, UpgradeVehicle, IntensifyVehicle, BuyGoods,
              CreateOrder, ClaimVipGift, ClaimFirstRecharge>()) {
    commands.push_back(std::move(more));
  }
  for (RequestEnvelope& blank : blanks<GiveFlowers, AskFriend, AcceptFriend, RefuseFriend, EndFriendship,
                                       ReadMail, DeleteMail, ClaimMail, GetMails>())
    commands.push_back(std::move(blank));
  for (RequestEnvelope& blank :
       blanks<FoundArmy, ApplyToArmy, AcceptArmyRequest, RefuseArmyRequest, ExpelArmyMember, WriteArmyNotice,
              ClaimPostReward, DonateToArmy, LeaveArmy, ClaimCityReward>())
    commands.push_back(std::move(blank));
  for (RequestEnvelope& blank :
       blanks<AcceptTask, ClaimTask, AbandonTask, BuyTaskTimes, LowerTaskStars, SwitchTask, ClaimSignIn,
              ClaimActiveChest, ClaimLevelGift, SignUpForBoss>())
    commands.push_back(std::move(blank));
  for (RequestEnvelope& blank : blanks<MatchRival, ChallengeRival, BuyChallenges>())
    commands.push_back(std::move(blank));
  for (RequestEnvelope& blank :
       blanks<ApplyToInstructor, AcceptTraining, AbandonTraining, ClaimTraining, RemindInstructor,
              DoubleTraining, OpenTraining, AcceptTrainee, RefuseTrainee, DismissTrainee, LeaveInstructor>())
    commands.push_back(std::move(blank));
  // Each list gets one blank entry as a sample for mutate, which would otherwise fill it with bare
  // numbers.
  commands.push_back(envelope(ReportBattle{.List = {{}}, .Heros = {{}}, .UseList = {{}}}));
  int accepted = 0;
  Value before = wire::encode(character());
  for (int round = 0; round < 60; ++round) {
    for (const RequestEnvelope& blank : commands) {
      Value parameters = mutate(blank.p);
      if (blank.c == ReportBattle::kCommand) {
        // A battle report needs a battle to belong to. Any running one is ended, stage 1 is
        // entered and 60 seconds pass before the report goes out.
        edit([](Call& call) { call.record<server::LastBattle>().Running = false; });
        send(EnterStage{1});
        now += 60;
        // Entering the stage changes the character by itself, so the state to compare with is
        // taken again after it.
        before = wire::encode(character());
        // These fields are put back to fitting values, or the altered ones would have nearly every
        // report turned down early.
        parameters.set("Id", 1);
        parameters.set("IfWin", random.between(0, 2));
        parameters.set("FinishType", random.upTo(2));
      }
      // A new envelope brings a new stamp; the blank's own stamp would make each later round look
      // like a resend.
      const RequestEnvelope request = envelope(blank.c, parameters);
      SCOPED_TRACE(fmt::format("command {}: {}", request.c, request.p.dump()));
      const bool ok = exchange(request).ok();
      const server::Character after = character();
      // The smaller of the two must not be negative, so this one check covers silver and gold.
      ASSERT_GE(std::min(after.User.Coin, after.User.Gold), 0);
      const Value earlier = std::exchange(before, wire::encode(after));
      // A refused request must leave the encoded character exactly as it was, while an accepted
      // one may change it. The new state was swapped in above and is the base for the next
      // request.
      ASSERT_TRUE(ok || earlier == before);
      accepted += ok;
    }
  }
  // Without this the test would also pass if the server refused everything.
  EXPECT_GT(accepted, 50);
  // The restarted server has to load the character from storage, so a state that was saved but
  // cannot be read back would show here.
  restartServer();
  EXPECT_GE(login().User.Lv, 30);
}

TEST_F(Abuse, TwoServersOnOneFolderLoseNoChange) {
  constexpr int kGifts = 40;
  const int gold = character().User.Gold;
  // The first server is set aside alive, and restartServer then puts a second one on the same
  // folder.
  const auto other = std::move(dispatcher);
  restartServer();
  const auto give = [](server::Dispatcher* server) {
    for (int gift = 0; gift < kGifts; ++gift) {
      // Each edit reads the character, adds 1 gold and stores it. If one server wrote over a
      // change of the other, the sum would fall short of the 80 gifts.
      server->edit("tester", 1, [](Call& call) { call.player().grant(item::kGold, 1); });
    }
  };
  std::thread second(give, other.get());
  give(dispatcher.get());
  // Both must be done before the gold is read.
  second.join();
  EXPECT_EQ(character().User.Gold, gold + 2 * kGifts);

  // The copy that logged in last plays on; the other is sent back to the login.
  other->answer(envelope(EnterGame{.PTId = "tester"}).toPayload());
  // The fixture's own server refuses the old session although the new login went through the other
  // server, so the two share their sessions as well.
  EXPECT_EQ(refusal(GetUser{}), ErrorCode::SessionInvalid);
}

// --- Logins, tokens and replays

TEST_F(Abuse, AnAccountNameAloneLogsNobodyIn) {
  // Asks for a token with the given secret, then tries to enter with whatever came back, or with
  // no token at all. Only the error of the second step is returned, so a refusal for coming too
  // soon also ends as WrongProof.
  const auto strangerEnters = [&](const std::string& secret) {
    const ReplyEnvelope asked = exchange(envelope(GetLoginInfo{.PTId = "tester", .Tocken = secret}));
    RequestEnvelope enter = envelope(EnterGame{.PTId = "tester"});
    enter.Tk = asked.ok() ? wire::decode<GetLoginInfo::Reply>(asked.P).Token : "";
    return exchange(enter).error();
  };
  EXPECT_EQ(strangerEnters(""), ErrorCode::WrongProof);
  EXPECT_EQ(strangerEnters("guessed!"), ErrorCode::WrongProof);
  EXPECT_EQ(strangerEnters(secretOf("tester")), ErrorCode::WrongProof) << "the right secret must wait too";

  // Each failure in a row doubles the wait.
  for (const int wait : {1, 2, 4}) {
    // The right secret is refused during the wait, and such an early try does not lengthen it:
    // moving the clock by just the wait is enough for the next real attempt. That one is wrong
    // again, so the waits run 1, 2, 4 and then 8.
    EXPECT_EQ(refusal(GetLoginInfo{.PTId = "tester", .Tocken = secretOf("tester")}), ErrorCode::LoginTooSoon);
    wallTime += wait;
    EXPECT_EQ(refusal(GetLoginInfo{.PTId = "tester", .Tocken = "guessed!"}), ErrorCode::WrongProof);
  }
  // The last failure above set a wait of 8 seconds, after which the right secret works again.
  wallTime += 8;
  EXPECT_EQ(login().User.Lv, 1);

  // Without its secret nobody learns where the account has characters.
  const auto rolesSeenBy = [&](const std::string& account, const std::string& token) {
    RequestEnvelope ask = envelope(GetServerList{.PTId = account});
    ask.Tk = token;
    std::vector<int> roles;
    for (const ServerEntry& entry : wire::decode<GetServerList::Reply>(exchange(ask).P).List)
      roles.push_back(entry.IsRole);
    return roles;
  };
  // The list names two servers and the account has a character on the first. Without a token both
  // entries read 0, so the reply does not give this away.
  EXPECT_THAT(rolesSeenBy("tester", ""), testing::ElementsAre(0, 0));
  // A request without a secret is still answered here, but it says nothing of the character; with
  // the secret the same field is 1.
  EXPECT_EQ(send(GetLoginInfo{.PTId = "tester"}).Server.IsRole, 0);
  EXPECT_EQ(send(GetLoginInfo{.PTId = "tester", .Tocken = secretOf("tester")}).Server.IsRole, 1);
  EXPECT_THAT(rolesSeenBy("tester", send(GetLoginInfo{.PTId = "tester", .Tocken = secretOf("tester")}).Token),
              testing::ElementsAre(1, 0));
  // A new account cannot be opened with a secret this short.
  EXPECT_EQ(refusal(GetLoginInfo{.PTId = "newcomer", .Tocken = "short"}), ErrorCode::SecretTooShort);
}

TEST_F(Abuse, ATokenLapsesAfterADayUnused) {
  constexpr std::int64_t kHour = 3600;
  for (int day = 0; day < 3; ++day) {
    // Three gaps of 23 hours make 69 in all, far more than a day, so the token lives on only
    // because each request renews it.
    wallTime += 23 * kHour;
    ASSERT_EQ(refusal(GetUser{}), std::nullopt);
  }
  now += 30 * kHour;
  EXPECT_EQ(refusal(GetUser{}), std::nullopt) << "the game's clock does not age a token";
  // 25 hours without a request is past the day, and only a new login helps.
  wallTime += 25 * kHour;
  EXPECT_EQ(refusal(GetUser{}), ErrorCode::SessionInvalid);
  login();
  EXPECT_EQ(refusal(GetUser{}), std::nullopt);
}

TEST_F(Abuse, AReplayedRequestNeverRunsTwice) {
  edit([](Call& call) { call.player().grant(item::kGold, 1000); });
  const auto gold = [&] { return character().User.Gold; };
  // The envelope is kept and sent several times, so its stamp and signature stay the same.
  const RequestEnvelope purchase = envelope(BuyBagCells{GoodsType::WEAPON, 1});
  const int before = gold();
  const ReplyEnvelope first = exchange(purchase);
  ASSERT_TRUE(first.ok());
  const int charged = before - gold();
  // If the purchase cost nothing, the gold checks below would hold even when it ran twice.
  ASSERT_GT(charged, 0);
  EXPECT_EQ(exchange(purchase).P, first.P) << "a resend gets the stored reply";
  EXPECT_EQ(gold(), before - charged);

  // Twenty later requests push the stored reply out. The old purchase is then refused instead of
  // answered, and still costs nothing more.
  for (int other = 0; other < 20; ++other) send(GetUser{});
  EXPECT_EQ(exchange(purchase).error(), ErrorCode::SessionInvalid);
  RequestEnvelope renamed = purchase;
  renamed.p.set("Num", 2);
  EXPECT_EQ(exchange(renamed).error(), ErrorCode::SessionInvalid) << "an old stamp with new parameters";
  EXPECT_EQ(gold(), before - charged);

  RequestEnvelope ahead = envelope(BuyBagCells{GoodsType::WEAPON, 1});
  ahead.t = RequestEnvelope::stamp(now + 3 * 24 * 3600, 1);
  // The stamp was changed by hand, so the request is signed again; the refusal is then due to the
  // clock and not to a signature that does not match.
  ahead.sign(kDefaultSignKey);
  EXPECT_EQ(exchange(ahead).error(), ErrorCode::ClockAhead);
  // Had the server taken the stamp from three days ahead as its latest, this ordinary request
  // would count as old.
  EXPECT_EQ(refusal(GetUser{}), std::nullopt) << "the stamp from the future was not kept";
}

}  // namespace
}  // namespace dusk::test
