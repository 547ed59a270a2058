#include "rules/protocol/commands/Chat.h"
#include "rules/protocol/commands/Hub.h"
#include "server/dispatch/Call.h"
#include "server/storage/Store.h"
#include "server/world/Calendar.h"
#include "server/world/Town.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

// Three players of one world: the first two share an army, the third has none.
class ChatTest : public ServerTest {
 protected:
  ChatTest() {
    for (const char* account : {"ann", "bob", "cid"}) {
      uids.push_back(*login(account).User.UId);
      if (uids.size() < 3) edit([](server::Call& call) { call.player().user().ArmyId = 7; });
    }
  }

  std::vector<std::string> readAs(const std::string& account, const GetChat& held = {}) {
    login(account);
    std::vector<std::string> seen;
    for (const ChatMessageRecord& message : send(held).List) seen.push_back(message.Content);
    return seen;
  }

  std::vector<int> uids;
};

TEST_F(ChatTest, ShowsArmyAndPrivateMessagesOnlyToThoseTheyAreFor) {
  login("ann");
  const auto stored = send(PostChat{.Ty = ChatChannel::World, .Content = "hello all"}).List.at(0);
  send(PostChat{.Ty = ChatChannel::Army, .Content = "army only"});
  send(PostChat{.Ty = ChatChannel::Private, .Content = "to bob", .SendUid = uids[1]});
  // The sender is the session's: its id, name and level, not what a client might claim.
  EXPECT_EQ(stored.Uid, uids[0]);
  EXPECT_EQ(stored.Name, character().User.Name);
  EXPECT_EQ(stored.Level, character().User.Lv);

  EXPECT_EQ(readAs("ann"), (std::vector<std::string>{"hello all", "army only", "to bob"}));
  EXPECT_EQ(readAs("bob"), (std::vector<std::string>{"hello all", "army only", "to bob"}));
  EXPECT_EQ(readAs("cid"), (std::vector<std::string>{"hello all"}));

  // A poll brings only what lies above the ids held; the hub learns the newest ids that the player may read.
  login("cid");
  const auto newest = send(SyncHub{});
  EXPECT_EQ(newest.ChatWid, stored.Id);
  EXPECT_EQ(newest.ChatAid, 0);
  EXPECT_EQ(newest.ChatUid, 0);
  EXPECT_TRUE(readAs("cid", {.WchatId = stored.Id}).empty());
  login("bob");
  const auto reply = send(PostChat{.Ty = ChatChannel::Private, .Content = "to ann", .SendUid = uids[0]});
  EXPECT_EQ(reply.List.at(0).SendUid, uids[0]);
  EXPECT_EQ(readAs("ann", {.WchatId = stored.Id, .AchatId = stored.Id + 1, .UchatId = stored.Id + 2}),
            (std::vector<std::string>{"to ann"}));
}

TEST_F(ChatTest, RefusesWhatCannotBePosted) {
  login("cid");
  const std::pair<PostChat, ErrorCode> cases[] = {
      {{.Content = ""}, ErrorCode::ChatUnfit},
      {{.Content = std::string(400, 'x')}, ErrorCode::ChatUnfit},
      {{.Ty = ChatChannel::Army, .Content = "no army"}, ErrorCode::ChatNeedsArmy},
      {{.Ty = ChatChannel::Private, .Content = "nobody"}, ErrorCode::ChatNoAddressee},
      {{.Ty = ChatChannel::Private, .Content = "myself", .SendUid = uids[2]}, ErrorCode::ChatNoAddressee},
      {{.Ty = ChatChannel::Private, .Content = "stranger", .SendUid = 99999}, ErrorCode::ChatNoAddressee},
      {{.ContentTy = ChatContentType::Voice, .Content = "rec/x"}, ErrorCode::ChatUnfit},
      {{.Ty = static_cast<ChatChannel>(4), .Content = "where"}, ErrorCode::BadParameters},
  };
  for (const auto& [post, code] : cases) EXPECT_EQ(refusal(post), code) << post.Content;
  EXPECT_TRUE(readAs("cid").empty());
}

// The seeded players write now and then, answer most private messages, and leave their words for the voice
// service to carry, since no client does.
TEST_F(ChatTest, SeededPlayersTalkAndAnswerAndTheVoiceServiceCarriesIt) {
  letTownCatchUp(0);
  login("ann");
  int rival = 0;
  edit([&](server::Call& call) { rival = call.store.rivals(call.world).front(); });
  for (const char* text : {"在吗？", "你好", "一起打吗"}) {
    send(PostChat{.Ty = ChatChannel::Private, .Content = text, .SendUid = rival});
  }
  letTownCatchUp(6 * 3600);
  const auto all = send(GetChat{}).List;
  const auto others = std::ranges::count_if(all, [&](const ChatMessageRecord& message) {
    return message.Uid != uids[0] && message.Ty == ChatChannel::World;
  });
  EXPECT_GT(others, 0) << "in six hours somebody speaks in the world";
  const auto answers = std::ranges::count_if(all, [&](const ChatMessageRecord& message) {
    return message.Uid == rival && message.Ty == ChatChannel::Private && message.SendUid == uids[0];
  });
  EXPECT_EQ(answers, 1) << "three messages in a row get one answer, or none";

  std::vector<server::RelayedChat> relays;
  edit([&](server::Call& call) { relays = call.store.takeRelays(); });
  EXPECT_TRUE(std::ranges::none_of(relays, [&](const server::RelayedChat& relay) {
    return relay.audience.sender == uids[0];
  })) << "a real player's client carries its own messages";
  EXPECT_TRUE(std::ranges::any_of(relays, [&](const server::RelayedChat& relay) {
    return relay.audience.sender == rival && relay.audience.addressee == uids[0];
  }));
  edit([&](server::Call& call) { EXPECT_TRUE(call.store.takeRelays().empty()) << "each is carried once"; });
}

// An evening in a busy town: a word in the world every few minutes, seldom the same twice in a row, and
// some of them answers to a question put to the world.
TEST_F(ChatTest, OfAnEveningTheWorldTalksEveryFewMinutesAndAnswersItsQuestions) {
  now = server::Calendar(now).today(19) + server::Calendar::kDay;
  letTownCatchUp(0);
  login("ann");
  const auto heard = send(GetChat{}).List;
  const int before = heard.empty() ? 0 : heard.back().Id;
  const std::string asker =
      send(PostChat{.Ty = ChatChannel::World, .Content = "下一关怎么打啊？"}).List.at(0).Name;
  letTownCatchUp(3600);
  login("ann");
  std::vector<ChatMessageRecord> hour;
  for (const ChatMessageRecord& message : send(GetChat{.WchatId = before}).List) {
    if (message.Ty == ChatChannel::World && message.Uid != uids[0]) hour.push_back(message);
  }
  EXPECT_GE(hour.size(), 10u) << "a busy street";
  EXPECT_LE(hour.size(), 60u) << "not a flood";
  for (std::size_t at = 1; at < hour.size(); ++at)
    EXPECT_NE(hour[at].Content, hour[at - 1].Content) << "the same words twice in a row";
  EXPECT_TRUE(std::ranges::any_of(hour, [&](const ChatMessageRecord& message) {
    return message.Content.starts_with("@" + asker);
  })) << "somebody answers the question";
}

// An evening in a seeded army: its members greet, call to the cities and the boss and talk of donations, as
// often as an army of that size would, never twice the same line in a row, and answer a mate's question. An
// army of real players alone hears nothing from the town.
TEST_F(ChatTest, OfAnEveningAnArmyTalksAsItsSizeWouldAndAnswersItsQuestions) {
  // In steps of six hours at most, so that no hour is skipped as after a long pause.
  const auto passHours = [&](std::int64_t hours) {
    for (std::int64_t step = 0; step == 0 || step < hours; step += 6)
      letTownCatchUp(std::min<std::int64_t>(6, hours - step) * 3600);
  };
  now = server::Calendar(now).today(19) + server::Calendar::kDay;
  passHours(0);
  int army = 0;
  int seeded = 0;
  int realArmy = 0;
  edit([&](server::Call& call) {
    for (const auto& [id, candidate] : call.town<server::Armies>().List) {
      if (std::ssize(candidate.Members) > seeded) {
        army = id;
        seeded = static_cast<int>(candidate.Members.size());
      }
    }
    server::town::joinArmy(call, army, uids[0]);
    realArmy = server::town::foundArmy(call, uids[2], "real ones");
    server::town::joinArmy(call, realArmy, uids[1]);
  });
  ASSERT_GT(seeded, 0);
  // What the town said in the army's channel since the id `after`, as a member reads it.
  const auto heardInTheArmy = [&](const char* account, int uid, int after) {
    login(account);
    std::vector<ChatMessageRecord> lines;
    for (const ChatMessageRecord& message : send(GetChat{.WchatId = after, .AchatId = after}).List) {
      if (message.Ty == ChatChannel::Army && message.Uid != uid) lines.push_back(message);
    }
    return lines;
  };
  login("ann");
  const std::string asker =
      send(PostChat{.Ty = ChatChannel::Army, .Content = "军城几点开？"}).List.at(0).Name;
  const int before = send(GetChat{}).List.back().Id - 1;
  login("cid");
  send(PostChat{.Ty = ChatChannel::Army, .Content = "有人吗？"});

  // A mate reads it within a minute or two, as a real player who has the chat open would.
  letTownCatchUp(120);
  EXPECT_TRUE(std::ranges::any_of(
      heardInTheArmy("ann", uids[0], before),
      [&](const ChatMessageRecord& message) { return message.Content.starts_with("@" + asker); }))
      << "a mate answers the question";

  constexpr int kHours = 3;
  passHours(kHours);
  const std::vector<ChatMessageRecord> evening = heardInTheArmy("ann", uids[0], before);
  const double perMemberHour = static_cast<double>(evening.size()) / (seeded * kHours);
  EXPECT_GE(perMemberHour, 0.15) << evening.size() << " lines from " << seeded << " members: a silent army";
  EXPECT_LE(perMemberHour, 0.8) << evening.size() << " lines from " << seeded << " members: a flood";
  std::vector<server::RelayedChat> relays;
  edit([&](server::Call& call) { relays = call.store.takeRelays(); });
  EXPECT_TRUE(std::ranges::any_of(relays, [&](const server::RelayedChat& relay) {
    return relay.audience.army == army;
  })) << "the voice service carries the army's words as a real member's client would";

  // Two more days: a member never says what the channel showed a moment ago.
  passHours(48);
  const std::vector<ChatMessageRecord> days = heardInTheArmy("ann", uids[0], before);
  constexpr std::size_t kJustShown = 5;
  for (std::size_t at = 1; at < days.size(); ++at) {
    for (std::size_t back = 1; back <= std::min(at, kJustShown); ++back)
      EXPECT_NE(days[at].Content, days[at - back].Content)
          << "said again " << back << " lines later: " << days[at].Content;
  }
  edit([&](server::Call& call) { relays = call.store.takeRelays(); });
  EXPECT_TRUE(std::ranges::none_of(
      relays, [&](const server::RelayedChat& relay) { return relay.audience.army == realArmy; }));
  EXPECT_TRUE(heardInTheArmy("cid", uids[2], before).empty()) << "the town speaks in no army of real players";
}

}  // namespace
}  // namespace dusk::test
