/*
 * Runs the chat window against a fake voice service and the test server. A message may go through
 * the service, whose answers the tests deliver by calling the native callbacks, and it may be
 * posted to the server, which the tests read from the requests sent. A push from the service makes
 * the window poll the server, and the highest id seen in a channel is the poll's cursor and the
 * saved read mark. Recording and playback silence the music, so their endings are checked for its
 * return.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioUtil.h"
#include "core/config/Configuration.h"
#include "core/native/YVTool.h"
#include "core/state/FileHelper.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widget/ListView.h"
#include "engine/widget/TextField.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Chat.h"
#include "screens/chat/ChatCells.h"
#include "screens/chat/ChatHelper.h"
#include "screens/chat/ChatLayer.h"
#include "screens/chat/NativeCallbacks.h"
#include "server/Server.h"
#include "server/dispatch/Call.h"
#include "server/storage/Store.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

namespace nc = NativeCallbacks;

// Notes what the chat asks of the voice service; the test answers for it.
struct FakeVoice final : YVTool {
  // One line per request, in the order made, so a test can look at the last call or search them
  // all. Arguments that do not appear in the line, such as the extra text, are not checked through
  // it.
  std::vector<std::string> calls;

  void initSDK(int, const std::string&, bool) override { calls.push_back("initSDK"); }
  void cpLogin(const std::string& account, int, const std::string&) override {
    calls.push_back("cpLogin " + account);
  }
  void cpLogout() override { calls.push_back("cpLogout"); }
  void getCPUserInfo(int, const std::string& account) override {
    calls.push_back("getCPUserInfo " + account);
  }
  void changeChannel(const std::string& wildcards) override { calls.push_back("changeChannel " + wildcards); }
  void getChannalHistoryData(const std::string& wildcard, int count) override {
    calls.push_back(fmt::format("getChannalHistoryData {} {}", wildcard, count));
  }
  void sendChannalText(const std::string& wildcard, const std::string& text, const std::string&) override {
    calls.push_back("sendChannalText " + wildcard + " " + text);
  }
  void sendFriendText(int uid, const std::string& text, const std::string&) override {
    calls.push_back(fmt::format("sendFriendText {} {}", uid, text));
  }
  void sendChannalVoice(const std::string& wildcard, const std::string& url, int,
                        const std::string&) override {
    calls.push_back("sendChannalVoice " + wildcard + " " + url);
  }
  void sendFriendVoice(int uid, const std::string& url, int, const std::string&) override {
    calls.push_back(fmt::format("sendFriendVoice {} {}", uid, url));
  }
  void startRecord(const std::string&, int) override { calls.push_back("startRecord"); }
  void stopRecord() override { calls.push_back("stopRecord"); }
  void speechVoice(const std::string&, int, bool) override { calls.push_back("speechVoice"); }
  void playRecord(const std::string& url, int) override { calls.push_back("playRecord " + url); }
  void stopPlay() override { calls.push_back("stopPlay"); }
};

// Shows up again as the 777 in the extra texts of voice messages below, so both must change
// together.
constexpr int kOwnVoiceUid = 777;
constexpr int kPartnerVoiceUid = 5555;

// The chat window of a player with a voice login, and another player, Bo, who has written in the world.
class ChatWindowTest : public GameTest {
 protected:
  ChatWindowTest() {
    // Has to be set before launch(), which starts the game with these options; the fake is
    // installed by hand further down.
    options.voice = false;
    launch();
    login();
    // Notes Bo's uid while the account is open, as fromBo() and the private chat tests need it.
    game->server()->edit("bo", [&](server::Call& call) {
      bo = call.uid();
      call.player().user().Name = "Bo";
    });
    setVoiceTool(&voice);
    data().YYList.UId = kOwnVoiceUid;
  }
  // The body of a destructor runs before the members are destroyed, so the game lets go of the
  // fake while it still exists.
  ~ChatWindowTest() override { setVoiceTool(nullptr); }

  // Without rows the window gets one message from Bo, which also gives startPrivateChatWithBo() a
  // name to tap.
  ChatLayer& openWindow(std::vector<ChatMessageRecord> rows = {}) {
    if (rows.empty()) rows = {fromBo(1, "hello")};
    // The window goes on the topmost layer if there is one, and otherwise straight on the scene.
    Node& top = data().maxOrderLayer ? *data().maxOrderLayer : scene();
    auto& window = top.addChild(make<ChatLayer>(GetChat::Reply{rows}));
    window.seWildCard({"w1", "", "p1"});
    frames(3);
    return window;
  }
  ChatMessageRecord fromBo(int id, std::string text, ChatChannel channel = ChatChannel::World) const {
    return {
        .Id = id, .Uid = bo, .Name = "Bo", .Level = 9, .Ty = channel, .Content = std::move(text), .YYuid = 4};
  }
  void write(const std::string& text) {
    dynamic_cast<TextField&>(*shown("TextField_content")).setText(text);
    tap("Button_send");
    awaitReplies();
  }
  // Reads what the client asked of the server, in order, and not what the server stored.
  std::vector<PostChat> posts() const {
    std::vector<PostChat> found;
    for (const RequestEnvelope& request : sent) {
      if (request.c == PostChat::kCommand) found.push_back(wire::decode<PostChat>(request.p));
    }
    return found;
  }
  // Stores a world message of Bo's on the server.
  void postAsBo(std::string text) {
    // Goes straight to the store: no request is noted and no push is made, so an open window
    // learns of the message only by polling.
    game->server()->edit("bo", [&](server::Call& call) {
      call.store.addChatMessage({.sender = bo}, wire::encode(fromBo(0, text)).dump());
    });
  }
  // Needs an open window with a line of Bo's in view, since the private chat starts from the name
  // on it.
  void startPrivateChatWithBo() {
    tap("Text_content_name");
    tap("Button_sl_3");
    frames(2);
  }

  FakeVoice voice;
  int bo = 0;
};

// The bar of the message list is always shown: the player's own lines, which end at the right, stop short of
// it, and the others' lines start at the left as before.
TEST_F(ChatWindowTest, OwnLinesEndClearOfTheScrollBar) {
  ChatMessageRecord own = fromBo(2, "我也在东门");
  // The player's uid is what makes this one of the player's own lines.
  own.Uid = data().getUserData().UId;
  own.Name = "Me";
  openWindow({fromBo(1, "hello"), own});
  auto& list = dynamic_cast<ListView&>(*shown("ListView_content"));
  const Rect frame = list.worldRect();
  ASSERT_EQ(list.itemCount(), 2);
  const Rect ownName = list.item(1)->get("Text_content_name").worldRect();
  const Rect othersChannel = list.item(0)->get("Text_content_pindao").worldRect();
  constexpr float kBarRoom = 7 + 5;
  EXPECT_LE(ownName.right(), frame.right() - kBarRoom);
  // The second bound keeps the line from ending far too early: with a frame that ends at 500, the
  // name must end between 476 and 488.
  EXPECT_GE(ownName.right(), frame.right() - kBarRoom - 12);
  EXPECT_NEAR(othersChannel.x, frame.x + 10, 1);
}

TEST_F(ChatWindowTest, SendsAPrivateMessageToItsPartnerAloneAndWhereItWasSentFrom) {
  ChatLayer& window = openWindow();
  startPrivateChatWithBo();
  EXPECT_THAT(voice.calls, testing::Contains("getCPUserInfo " + ChatHelper::getYYUid(bo)));

  // Before the partner's voice id is known, the text goes to the server at once and to nobody else.
  write("first");
  // A private text must not slip out on a channel while the partner's voice id is missing.
  EXPECT_THAT(voice.calls, testing::Not(testing::Contains(testing::HasSubstr("sendChannalText"))));
  ASSERT_EQ(posts().size(), 1);
  EXPECT_EQ(posts()[0].Ty, ChatChannel::Private);
  EXPECT_EQ(posts()[0].SendUid, bo);

  // A failed lookup is asked again; a good one is kept.
  nc::gVoiceGetUserInfoBack(1, "", 0, "", 1, 0, "", 0, ChatHelper::getYYUid(bo));
  EXPECT_FALSE(ChatHelper::knownVoiceUid(bo));
  nc::gVoiceGetUserInfoBack(0, "", kPartnerVoiceUid, "", 1, 0, "", 0, ChatHelper::getYYUid(bo));
  write("second");
  // With the id known the text goes to the voice service, and the post to the server waits for its
  // answer.
  EXPECT_EQ(voice.calls.back(), fmt::format("sendFriendText {} second", kPartnerVoiceUid));

  // The player turns to the world before the service answers: the message still goes to Bo.
  tap("Button_1");
  frames(2);
  EXPECT_EQ(window.getNowChannel(), ChatChannel::World);
  // The answer names the partner and the text but not the window's channel, so the destination has
  // to be the one held since sending.
  nc::gVoiceFriendSendRecv(0, kPartnerVoiceUid, 2, "", 0, "second", "", 0, "");
  awaitReplies();
  ASSERT_EQ(posts().size(), 2);
  EXPECT_EQ(posts()[1].Ty, ChatChannel::Private);
  EXPECT_EQ(posts()[1].SendUid, bo);
}

TEST_F(ChatWindowTest, ReportsFailedSendsAndPostsOnlyAFailedChannelText) {
  openWindow();
  write("to all");
  EXPECT_EQ(voice.calls.back(), "sendChannalText w1 to all");
  // The leading 1 reports a failure; the text is posted to the server regardless.
  nc::gVoiceRecvText(1, "w1", 2, "", "to all", "", 0, "", kOwnVoiceUid, "", 0);
  awaitReplies();
  EXPECT_EQ(posts().size(), 1) << "a text that the service could not carry is kept all the same";

  ChatDestination world{.channel = ChatChannel::World, .wildcard = "w1"};
  ChatHelper::sendVoice("rec/0123456789abcdef0123456789abcdef", 900, "/900/777", world);
  // Repeats the address and the extra text passed to sendVoice. A voice message that failed is
  // announced and not posted, so the count stays at 1.
  nc::gVoiceRecvText(1, "w1", 1, "", "", "rec/0123456789abcdef0123456789abcdef", 900, "/900/777", 0, "", 0);
  frames(2);
  EXPECT_EQ(toast(), "语音发送失败");
  EXPECT_EQ(posts().size(), 1);

  startPrivateChatWithBo();
  nc::gVoiceGetUserInfoBack(0, "", kPartnerVoiceUid, "", 1, 0, "", 0, ChatHelper::getYYUid(bo));
  write("psst");
  // Unlike a failed channel text, a failed private one is not posted to the server.
  nc::gVoiceFriendSendRecv(1, kPartnerVoiceUid, 2, "", 0, "psst", "", 0, "");
  frames(2);
  EXPECT_EQ(toast(), "私聊消息发送失败");
  EXPECT_EQ(posts().size(), 1);
}

TEST_F(ChatWindowTest, PollsOnceForABurstOfPushesAndKeepsEachMessageOnce) {
  // Stored before the window opens so that the server numbers it 1, the id of the row that
  // openWindow() shows by default.
  postAsBo("hello");
  ChatLayer& window = openWindow();
  const auto polls = [this] { return std::ranges::count(sentCommands(), GetChat::kCommand); };
  // Another army's message is not this player's.
  nc::gVoiceChannelRecv("a1.9", 1, "", "hi/1/2/9", 2, "", "", 0, 0);
  // Longer than the delay between a push and its poll, so a poll set off by mistake would have
  // happened by now.
  wait(1.2);
  EXPECT_EQ(polls(), 0);

  // The player's own post leaves the poll's cursor where it was; Bo writes meanwhile. The poll after three
  // pushes brings both, and the player's own is not shown twice.
  write("mine");
  nc::gVoiceRecvText(0, "w1", 2, "", "mine", "", 0, "", kOwnVoiceUid, "", 0);
  awaitReplies();
  // The own post is message 2, yet the mark stays at 1. Had it moved past messages not yet
  // fetched, a poll could miss them.
  EXPECT_EQ(window.NowMaxIdTable.at(ChatChannel::World), 1);
  postAsBo("again");
  for (int push = 0; push < 3; ++push) nc::gVoiceChannelRecv("w1", 1, "", "/0/4", 2, "", "", 0, 0);
  // Half a second after the pushes nothing is asked yet; at 1.2 seconds the three of them have led
  // to a single poll.
  wait(0.5);
  EXPECT_EQ(polls(), 0);
  wait(0.7);
  awaitReplies();
  EXPECT_EQ(polls(), 1);
  // The entries are "hello", "mine" and "again": the poll returns messages 2 and 3, and 2 is
  // recognised as already shown.
  ASSERT_EQ(window.entries().size(), 3);
  EXPECT_EQ(window.entries().back().text, "again");
  EXPECT_EQ(window.NowMaxIdTable.at(ChatChannel::World), 3);

  // With the window closed, a push lights the hub's dot and asks nothing.
  window.removeFromParent();
  frames(1);
  // Cleared so that the check below sees only requests made after the window closed.
  sent.clear();
  nc::gVoiceFriendRecv(1, "", 2, "", "", 0, "", 0, 0, 1);
  wait(1.5);
  EXPECT_EQ(PlayMgr::getInstance().StateList.ChatState, 1);
  EXPECT_TRUE(sent.empty());
}

TEST_F(ChatWindowTest, SoundComesBackHoweverARecordingOrAWindowEnds) {
  openWindow();
  tap("Button_changeType");
  const Node* talk = shown("Button_shuohua");
  ASSERT_TRUE(talk);
  // Pressed through the dispatcher and not with tap(), because the recording has to be seen while
  // the finger is still down.
  Director::getInstance().touches().down(1, talk->worldRect().center());
  frames(2);
  EXPECT_EQ(AudioUtil::getMusicVolume(), 0);
  EXPECT_THAT(voice.calls, testing::Contains("startRecord"));
  // Sliding off goes on recording; closing the window stops it and gives the sound back.
  Director::getInstance().touches().move(1, {5, 5});
  Director::getInstance().touches().up(1);
  frames(2);
  EXPECT_EQ(AudioUtil::getMusicVolume(), 0);
  tap("Button_close");
  frames(2);
  // Closing the window is what ends the recording here, as lifting the finger outside the button
  // did not.
  EXPECT_EQ(voice.calls.back(), "stopRecord");
  EXPECT_EQ(AudioUtil::getMusicVolume(), AudioUtil::kMusicVolume);
}

TEST_F(ChatWindowTest, PlaysOnlyWhatTheVoiceServiceIssued) {
  ChatMessageRecord foreign = fromBo(2, "http://elsewhere/a.amr");
  foreign.ContentTy = ChatContentType::Voice;
  foreign.YYlen = 1200;
  // Copied so that both messages agree in type and length; apart from the id, the content alone
  // decides which may be played.
  ChatMessageRecord issued = foreign;
  issued.Id = 3;
  issued.Content = "rec/0123456789abcdef0123456789abcdef";
  openWindow({foreign, issued});
  // Called on the spot, so this holds the buttons themselves, in the order of the rows: the
  // foreign message first, then the issued one.
  const auto buttons = [this] {
    std::vector<Node*> found;
    for (Node* cell : dynamic_cast<ListView&>(*shown("ListView_content")).items()) {
      found.push_back(static_cast<Widget*>(cell)->find("Button_openAudio"));
    }
    return found;
  }();
  ASSERT_EQ(buttons.size(), 2);
  tap(buttons[0]->worldRect().center());
  tap(buttons[1]->worldRect().center());
  EXPECT_THAT(voice.calls, testing::Not(testing::Contains("playRecord http://elsewhere/a.amr")));
  // The last call belongs to the second tap; the first must not have reached the service with its
  // address.
  EXPECT_EQ(voice.calls.back(), "playRecord rec/0123456789abcdef0123456789abcdef");
  EXPECT_EQ(AudioUtil::getMusicVolume(), 0);
  // Playback mutes the music until the service reports back through this callback.
  nc::gVoiceOpenSpeechCallBack(0, 1, issued.Content);
  EXPECT_EQ(AudioUtil::getMusicVolume(), AudioUtil::kMusicVolume);
}

TEST_F(ChatWindowTest, SavesTheReadMarksAsTheyRise) {
  ChatLayer& window = openWindow({fromBo(4, "a"), fromBo(2, "b", ChatChannel::Private)});
  EXPECT_EQ(window.NowMaxIdTable.at(ChatChannel::World), 4);
  // In the file while the window is still open: a crash now loses none of them.
  FileHelper::create();
  // The keys are channel numbers: 1 is the world and 3 is private. The army's 2 is missing until a
  // mark is saved for it.
  EXPECT_EQ(FileHelper::getUserData().ChatNowMaxIdTable, (std::map<int, int>{{1, 4}, {3, 2}}));
  // 3 is below the saved 4 and is ignored, so a late or repeated save cannot bring old messages
  // back as unread.
  ChatHelper::saveShowId(ChatChannel::World, 3);
  EXPECT_EQ(ChatHelper::shownMark(ChatChannel::World), 4) << "a mark never falls";
  ChatHelper::saveShowId(ChatChannel::Army, 9);
  EXPECT_EQ(FileHelper::getUserData().ChatNowMaxIdTable, (std::map<int, int>{{1, 4}, {2, 9}, {3, 2}}));
  window.removeFromParent();
  frames(1);
  // Closing the window must leave the file as it is, including the army's 9, which was saved
  // through the helper and not by the window.
  EXPECT_EQ(FileHelper::getUserData().ChatNowMaxIdTable, (std::map<int, int>{{1, 4}, {2, 9}, {3, 2}}));
}

TEST(ChatTexts, LengthsBreaksAndExtras) {
  // Milliseconds are cut to hundredths of a second, not rounded: 999 gives 0.99 and 125 gives
  // 0.12. Trailing zeros are dropped, so 500 gives 0.5.
  const std::pair<int, const char*> lengths[] = {{999, "0.99S"}, {125, "0.12S"}, {500, "0.5S"}, {2000, "2S"}};
  for (const auto& [milliseconds, shown] : lengths) EXPECT_EQ(ChatCells::lengthText(milliseconds), shown);
  EXPECT_EQ(ChatCells::breakFirstLine("一二三四五", 2), "一二\n三四五");
  // The width counts wide characters, and two narrow letters take the room of one: "ab" fills a
  // width of 1.
  EXPECT_EQ(ChatCells::breakFirstLine("ab一二", 1), "ab\n一二");
  EXPECT_EQ(ChatCells::breakFirstLine("一二", 5), "一二");
}

TEST_F(ChatWindowTest, AVoiceMessageCarriesItsSpeechLengthAndArmy) {
  data().getUserData().ArmyId = 7;
  // The slash separates the parts, so one inside the speech text is replaced by its full-width
  // form. The length, the own voice id and, for the army channel, the army's id follow.
  EXPECT_EQ(ChatHelper::voiceExt("a/b", 500, {.channel = ChatChannel::Army, .armyId = 7}), "a／b/500/777/7");
  // Without speech the leading slash remains, so the later parts keep their places.
  EXPECT_EQ(ChatHelper::voiceExt("", 500, {.channel = ChatChannel::World}), "/500/777");
  // The account names the kind of server too.
  Configuration& configuration = Configuration::getInstance();
  configuration.HTTP_TYPE_STATUS = ServerKind::Test;
  // The digit in front depends on the kind of server, so the same uid has different voice accounts
  // on the test and release servers.
  EXPECT_EQ(ChatHelper::getYYUid(123), "1s123");
  configuration.HTTP_TYPE_STATUS = ServerKind::Release;
  EXPECT_EQ(ChatHelper::getYYUid(123), "2s123");
  // No uid gives an empty account and not a prefix alone.
  EXPECT_EQ(ChatHelper::getYYUid(std::nullopt), "");
}

}  // namespace
}  // namespace dusk::test
