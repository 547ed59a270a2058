/*
 * Drives the voice chat service directly with four invented players. The fixture supplies the
 * callbacks through which the service checks a login, looks up a player and takes over messages
 * relayed from the game. Tests log players in, send with the session they got back and poll events
 * to see who received what. Relays wait in a shared queue, so a test fills it first and polls
 * afterwards.
 */
#include "server/voice/VoiceService.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace dusk::test {
namespace {

using server::VoiceMember;
using voice::Result;

// The explicit length of 12 keeps the zero bytes inside the header; built from the bare literal,
// the string would end at the first of them, after five characters.
const std::string kWave = std::string("RIFF\x30\0\0\0WAVE", 12) + std::string(40, '\0');

// Four players: 1 and 2 in army 7, 3 without one, 4 of another world. Each one's token is "t" and its id.
class VoiceServiceTest : public testing::Test {
 protected:
  // The callbacks hold this and read the fixture's members at call time, so a test can change
  // threesArmy or relays after the service has been built.
  VoiceServiceTest()
      : service(folder.path(), {.logIn =
                                    [this](int uid, const std::string& token) {
                                      return token == "t" + std::to_string(uid) ? find(uid) : std::nullopt;
                                    },
                                .find = [this](int uid) { return find(uid); },
                                .relays = [this] { return std::exchange(relays, {}); }}) {}

  // The army is looked up afresh at each call, and 0 stands for none. Ids outside 1 to 4 are
  // unknown, which serves for somebody who does not exist.
  std::optional<VoiceMember> find(int uid) const {
    if (uid < 1 || uid > 4) return std::nullopt;
    return VoiceMember{uid, uid == 4 ? 2 : 1, "p" + std::to_string(uid),
                       uid <= 2   ? 7
                       : uid == 3 ? threesArmy
                                  : 0};
  }

  voice::LoginAnswer logIn(int uid) {
    return service.login({fmt::format("1s{}", uid), uid == 4 ? 2 : 1, "p", "t" + std::to_string(uid)});
  }

  // Asks without a sequence number, which acknowledges nothing: the same messages can be fetched
  // again afterwards.
  std::vector<std::string> texts(const std::string& session) {
    std::vector<std::string> seen;
    for (const voice::Event& event : service.events({session}).events) seen.push_back(event.text);
    return seen;
  }

  TempDir folder;
  int threesArmy = 0;
  // The service's callback empties this through std::exchange, so a relay is handed over a single
  // time.
  std::vector<server::VoiceRelay> relays;
  // Declared last because it is built from folder's path and its callbacks use the members above;
  // it is also destroyed first, while they still exist.
  server::VoiceService service;
};

TEST_F(VoiceServiceTest, LogsInOnlyWithTheGamesTokenAndNamesTheChannels) {
  EXPECT_EQ(service.login({"1s1", 1, "p", "guess"}).result, Result::Refused);
  EXPECT_EQ(service.login({"1s1", 2, "p", "t1"}).result, Result::Refused);  // another world
  EXPECT_EQ(service.login({"1sx", 1, "p", "t1"}).result, Result::Refused);
  const auto one = logIn(1);
  EXPECT_EQ(one.result, Result::Ok);
  // World channel, army channel with world and army number, then the private channel; a player
  // without an army gets an empty middle part.
  EXPECT_EQ(one.wildcards, "w1/a1.7/p1");
  EXPECT_EQ(logIn(3).wildcards, "w1//p1");
  // A second login ends the first.
  logIn(1);
  EXPECT_EQ(service.events({one.session}).result, Result::NotLoggedIn);
}

TEST_F(VoiceServiceTest, DeliversToTheChannelsMembersAndPrivateMessagesToOneOnly) {
  std::vector<voice::LoginAnswer> players;
  for (int uid = 1; uid <= 4; ++uid) players.push_back(logIn(uid));
  // std::tie makes a tuple of references, so the four names refer to the vector's elements; the
  // vector must not grow after this.
  const auto& [one, two, three, four] = std::tie(players[0], players[1], players[2], players[3]);

  EXPECT_EQ(service.send({.session = one.session, .channel = "w1", .text = "world"}).result, Result::Ok);
  EXPECT_EQ(service.send({.session = one.session, .channel = "a1.7", .text = "army"}).result, Result::Ok);
  EXPECT_EQ(service.send({.session = one.session, .friendUid = three.voiceUid, .text = "psst"}).result,
            Result::Ok);
  // Nobody speaks in another army's channel, nor to everyone through the private one.
  EXPECT_EQ(service.send({.session = three.session, .channel = "a1.7", .text = "spy"}).result,
            Result::Refused);
  EXPECT_EQ(service.send({.session = one.session, .channel = "p1", .text = "all?"}).result, Result::Refused);
  // A player of another world is out of reach.
  service.send({.session = four.session, .friendUid = one.voiceUid, .text = "far"});

  // Player 1 sent three accepted messages, and none of them comes back to the sender.
  EXPECT_TRUE(texts(one.session).empty());
  EXPECT_EQ(texts(two.session), (std::vector<std::string>{"world", "army"}));
  EXPECT_EQ(texts(three.session), (std::vector<std::string>{"world", "psst"}));
  EXPECT_TRUE(texts(four.session).empty());

  // What has been seen is not sent again.
  const auto seen = service.events({two.session}).events;
  EXPECT_TRUE(service.events({two.session, seen.back().seq}).events.empty());
  EXPECT_EQ(service.user({one.session, "1s3"}).voiceUid, three.voiceUid);
  EXPECT_EQ(service.user({one.session, "1s4"}).result, Result::Refused);
}

TEST_F(VoiceServiceTest, CarriesWhatTheServerRelaysToThoseItIsFor) {
  const auto one = logIn(1);
  const auto three = logIn(3);
  // The second value picks the audience: 2 reaches the sender's army, 3 the player whose id
  // follows, 1 the sender's world.
  relays = {{*find(2), 2, 0, "army"}, {*find(2), 3, 3, "psst"}, {*find(2), 1, 0, "world"}};
  // This first poll takes the whole queue and distributes it to both sessions, so player 3 still
  // finds its share when it polls next.
  EXPECT_EQ(texts(one.session), (std::vector<std::string>{"army", "world"}));
  EXPECT_EQ(texts(three.session), (std::vector<std::string>{"psst", "world"}));
}

TEST_F(VoiceServiceTest, KeepsWhatCameToAnAbsentPlayerAloneAndAnnouncesItAtItsLogin) {
  const auto one = logIn(1);
  // The voice id follows from the player id alone, so a message can be addressed before its
  // receiver has logged in.
  const int toThree = server::VoiceService::voiceUidOf(3);
  for (const char* text : {"a", "b"})
    service.send({.session = one.session, .friendUid = toThree, .text = text});
  relays = {{*find(2), 3, 3, "c"}};
  service.events({one.session});
  // Somebody of another world, or nobody at all, cannot be written to.
  EXPECT_EQ(service.send({.session = one.session, .friendUid = server::VoiceService::voiceUidOf(4)}).result,
            Result::Refused);
  EXPECT_EQ(service.send({.session = one.session, .friendUid = server::VoiceService::voiceUidOf(99)}).result,
            Result::Refused);
  service.send({.session = one.session, .channel = "w1", .text = "to all"});

  const auto three = logIn(3);
  // Two direct messages and the relayed one count; the text for w1 does not, since channel
  // messages are not kept for absent players.
  EXPECT_EQ(three.offline.unread, 3);
  const auto waited = service.events({three.session}).events;
  ASSERT_EQ(waited.size(), 3u);
  EXPECT_EQ(waited.front().seq, three.offline.first);
  EXPECT_EQ(waited.back().seq, three.offline.last);
  EXPECT_EQ(waited.back().text, "c");

  // A client that went away without logging out leaves what it had not fetched to the next login; what
  // it fetched, and what the channels carried, stay behind.
  service.events({three.session, waited.back().seq});
  service.send({.session = one.session, .friendUid = toThree, .text = "d"});
  service.send({.session = one.session, .channel = "w1", .text = "to all again"});
  const auto again = logIn(3);
  EXPECT_EQ(again.offline.unread, 1);
  EXPECT_EQ(texts(again.session), (std::vector<std::string>{"d"}));

  // An absent player's mailbox keeps the latest fifty.
  service.logout({again.session});
  for (int n = 0; n < 60; ++n) {
    service.send({.session = one.session, .friendUid = toThree, .text = std::to_string(n)});
  }
  const auto last = logIn(3);
  EXPECT_EQ(last.offline.unread, 50);
  // Of the texts 0 to 59 the oldest ten were dropped, so the mailbox starts at 10.
  EXPECT_EQ(texts(last.session).front(), "10");
  EXPECT_EQ(logIn(2).offline.unread, 0);
}

TEST_F(VoiceServiceTest, GivesAChannelsLatestMessagesToItsMembersOnly) {
  const auto one = logIn(1);
  const auto three = logIn(3);
  for (const char* text : {"w1", "w2", "w3"})
    service.send({.session = one.session, .channel = "w1", .text = text});
  service.send({.session = one.session, .channel = "a1.7", .text = "army"});
  service.send({.session = one.session, .friendUid = three.voiceUid, .text = "alone"});
  relays = {{*find(2), 1, 0, "relayed"}};
  // Polling brings the relay into the channel's history before that is read.
  service.events({one.session});

  // The last field limits the count: of w1, w2, w3 and relayed, the newest two come back, the
  // older one first.
  const auto world = service.history({three.session, "w1", 2});
  ASSERT_EQ(world.result, Result::Ok);
  ASSERT_EQ(world.events.size(), 2u);
  EXPECT_EQ(world.events[0].text, "w3");
  EXPECT_EQ(world.events[1].text, "relayed");
  EXPECT_LT(world.events[0].seq, world.events[1].seq);
  EXPECT_EQ(service.history({one.session, "a1.7", 10}).events.size(), 1u);
  // Three sent texts and the relayed one; a limit above the number held is no error.
  EXPECT_EQ(service.history({one.session, "w1", 10}).events.size(), 4u);
  // Another army's, the private channel, a count of nothing and a stranger are refused.
  EXPECT_EQ(service.history({three.session, "a1.7", 10}).result, Result::Refused);
  EXPECT_EQ(service.history({one.session, "p1", 10}).result, Result::Refused);
  EXPECT_EQ(service.history({one.session, "w1", 0}).result, Result::Refused);
  EXPECT_EQ(service.history({"nobody", "w1", 10}).result, Result::NotLoggedIn);
}

TEST_F(VoiceServiceTest, AChannelChangeTakesThePlayersArmyAsTheGameKnowsItNow) {
  const auto one = logIn(1);
  const auto three = logIn(3);
  EXPECT_EQ(three.wildcards, "w1//p1");
  // Changes the army while the session stays open. The session picks it up with the next channel
  // request, which still refuses an army that is not the player's.
  threesArmy = 7;
  EXPECT_EQ(service.channels({three.session, "a1.9"}).result, Result::Refused);
  const auto changed = service.channels({three.session, "w1/a1.7/p1"});
  EXPECT_EQ(changed.result, Result::Ok);
  EXPECT_EQ(changed.wildcards, "w1/a1.7/p1");
  service.send({.session = one.session, .channel = "a1.7", .text = "welcome"});
  EXPECT_EQ(texts(three.session), (std::vector<std::string>{"welcome"}));
  EXPECT_EQ(service.send({.session = three.session, .channel = "a1.7", .text = "thanks"}).result, Result::Ok);
  EXPECT_EQ(service.channels({"nobody", ""}).result, Result::NotLoggedIn);
}

TEST_F(VoiceServiceTest, ServesOnlyTheRecordingsThatItIssued) {
  const auto one = logIn(1);
  const auto two = logIn(2);
  EXPECT_EQ(service.upload(one.session, "not a recording").result, Result::Refused);
  EXPECT_EQ(service.upload("nobody", kWave).result, Result::NotLoggedIn);
  const auto uploaded = service.upload(one.session, kWave);
  ASSERT_TRUE(voice::isRecordingUrl(uploaded.url));
  EXPECT_EQ(service.recording({two.session, uploaded.url}), kWave);
  EXPECT_FALSE(service.recording({"nobody", uploaded.url}));
  // A path leading elsewhere, a name that no upload returned and a foreign address: none can be
  // fetched, nor sent as a voice message.
  for (const std::string url :
       {"rec/../../accounts.sqlite", "rec/0123456789abcdef0123456789abcdef", "http://elsewhere/rec"}) {
    EXPECT_FALSE(service.recording({two.session, url})) << url;
    EXPECT_EQ(service
                  .send({.session = one.session,
                         .channel = "w1",
                         .type = voice::MessageType::Voice,
                         .url = url,
                         .length = 500})
                  .result,
              Result::Refused);
  }
  EXPECT_EQ(service
                .send({.session = one.session,
                       .channel = "w1",
                       .type = voice::MessageType::Voice,
                       .url = uploaded.url,
                       .length = 500})
                .result,
            Result::Ok);
  // Index 0 is the accepted message, which shows that the refused ones were not delivered.
  EXPECT_EQ(service.events({two.session}).events.at(0).url, uploaded.url);
}

}  // namespace
}  // namespace dusk::test
