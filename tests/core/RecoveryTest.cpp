/*
 * Checks how requests survive a network that drops, spoils or delays them, a server that goes
 * away, and a token that is refused. The tests spoil the next transfer through network, send a
 * command, and compare what was posted, what was answered and which overlay is up. Outside battle
 * a failed request waits for a tap on Button_retry, while in battle it is sent again after three
 * seconds without a word. Either way the same bytes go out, so the server can recognise a command
 * it has already run. A restart drops the whole queue, and no callback of a dropped request runs.
 */
#include <gmock/gmock.h>

#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/request/ErrorText.h"
#include "core/request/RequestLayer.h"
#include "core/state/Tables.h"
#include "engine/scene/Director.h"
#include "engine/storage/DeviceStorage.h"
#include "rules/protocol/commands/Account.h"
#include "server/Server.h"
#include "server/dispatch/Call.h"
#include "server/model/Player.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;

// How the game gets over a network or a server that fails.
class Recovery : public test::GameTest {
 protected:
  void askForGold() {
    // Success notes the gold and an error notes -1, so an empty answers means that neither
    // callback has run.
    socketInit::create(
        GetUser{}, [this](const GetUser::Reply& reply) { answers.push_back(reply.User.Gold.value()); },
        [this](const ReplyEnvelope&) { answers.push_back(-1); });
  }
  void setGoldOnServer(int gold) {
    editAccount([gold](server::Call& call) { call.player().user().Gold = gold; });
  }
  void countLoginScreens() {
    upcalls().openLogin.connect(*this, [this] { ++loginScreens; });
  }

  // The number of earlier replies that a stamp carries after the time's digits.
  static std::int64_t repliesBefore(const RequestEnvelope& request) {
    const std::string time = std::to_string(Director::getInstance().clock().wholeSeconds());
    // Only the number of digits of the current time matters, not its value, so a request from an
    // earlier second is read correctly too. A stamp of 17000000001 yields 1, the digits after the
    // ten of the time.
    return std::stoll(request.t.substr(time.size()));
  }

  std::vector<int> answers;
  int loginScreens = 0;
};

struct Fault {
  const char* name;
  std::function<void(pilot::FaultyNetwork&)> spoil;
  std::string logged;  // a part of the warning
};

// The padding puts the last paragraph far from the start, so a log that quotes the whole body is
// told from one that quotes its beginning. This string and the next must stay above kLostReplies,
// which reads them while it is being built.
const std::string kProxyPage =
    "<html><body>502 Bad Gateway</body>" + std::string(10'000, ' ') + "<p>the end of the page</p></html>";
// Sixteen characters are four whole base64 groups, so this body still decodes, to twelve bytes of
// JSON that break off midway. The proxy's page fails one step earlier, as base64.
const std::string kCutShort = ReplyEnvelope::success(wire::Value::Object{{"Gold", 5}}).toBody().substr(0, 16);

// After each of these the server has done the command, and a body that is no reply says nothing of how.
const Fault kLostReplies[] = {
    {"lost", [](pilot::FaultyNetwork& network) { network.dropReply(); }, "56 did not get through"},
    {"a proxy's page", [](pilot::FaultyNetwork& network) { network.replaceReply(kProxyPage); },
     fmt::format("56 got no reply (malformed base64) in {} bytes: \"<html><body>502", kProxyPage.size())},
    {"cut short", [](pilot::FaultyNetwork& network) { network.replaceReply(kCutShort); }, kCutShort},
    {"empty", [](pilot::FaultyNetwork& network) { network.replaceReply(""); }, "56 got no reply"},
};

TEST_F(Recovery, ALostOrGarbledReplyIsAskedForAgainByATapAndAnsweredOnce) {
  for (const auto& [fault, spoil, logged] : kLostReplies) {
    SCOPED_TRACE(fault);
    answers.clear();
    setGoldOnServer(5);
    login();
    // Cleared after login, so that posted[0] below is the GetUser.
    network->posted.clear();
    spoil(*network);
    testing::internal::CaptureStderr();
    askForGold();
    wait(10);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr(logged));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("the end of the page")));
    ASSERT_TRUE(shown("RetryLayer"));
    EXPECT_FALSE(shown("WaitingLayer"));
    EXPECT_EQ(toast(), "");
    // A tap beside the button must not send anything; only Button_retry does.
    tap(Vec2{20, 20});
    EXPECT_EQ(sent.size(), 1u);

    // The gold changes between the two attempts. The stored answer still says 5, while a command
    // run a second time would say 6.
    setGoldOnServer(6);
    tap("Button_retry");
    awaitReplies();
    // There were two posts, and the second equals the first to the byte, stamp included.
    EXPECT_THAT(network->posted, ElementsAre(network->posted[0], network->posted[0]));
    // The server gave its stored answer, and did not run the command a second time.
    EXPECT_THAT(answers, ElementsAre(5));
    EXPECT_FALSE(shown("RetryLayer"));

    // Only the reply that came through was counted.
    askForGold();
    awaitReplies();
    // The first request was posted twice but answered once, so the stamp has moved on by one.
    EXPECT_EQ(repliesBefore(sent.back()), repliesBefore(sent.front()) + 1);
  }
}

TEST_F(Recovery, DeadServerComesBack) {
  server::ServerOptions remote{.dataDir = folder.path() / "remote",
                               .tablesDir = test::contentDir() / "src/json"};
  std::optional<server::Server> server(remote);
  // The first start picks a port. Keeping it in the options lets the second server come up at the
  // address the game already uses, with the same data folder and so the same account.
  remote.port = server->port();
  options.serverUrl = fmt::format("http://127.0.0.1:{}", remote.port);
  options.build.desktopSecret = "the player's password";
  launch();
  login();

  server.reset();
  askForGold();
  socketInit::create(GetPack{});
  frames(2);
  tap("Button_retry");
  frames(2);
  // GetPack was queued behind the failing GetUser and must not overtake it, however often the
  // first is retried.
  EXPECT_THAT(sentCommands(), ElementsAre(56, 56));

  server.emplace(remote);
  tap("Button_retry");
  awaitReplies();
  EXPECT_THAT(answers, ElementsAre(data().getGoldNum()));
  EXPECT_THAT(sentCommands(), ElementsAre(56, 56, 56, 53));
}

TEST_F(Recovery, InBattleItResendsSilentlyEvenAcrossScenes) {
  // The entries are picked by position, so reordering kLostReplies changes what is covered here.
  const Fault faults[] = {{"not sent", [](pilot::FaultyNetwork& network) { network.dropRequest(); }},
                          kLostReplies[1],
                          kLostReplies[2]};
  for (const auto& [fault, spoil, logged] : faults) {
    SCOPED_TRACE(fault);
    answers.clear();
    login();
    data().Status = GameStatus::Battle;
    network->posted.clear();
    // Spoiling twice makes the first attempt and the first resend fail. The third attempt gets
    // through, which accounts for the three equal posts below.
    spoil(*network);
    spoil(*network);
    askForGold();
    EXPECT_FALSE(shown("WaitingLayer"));
    // The resend is due after three seconds: not yet at 2.9, done at 3.1.
    wait(2.9);
    EXPECT_FALSE(shown("RetryLayer"));
    EXPECT_EQ(sent.size(), 1u);
    wait(0.2);
    EXPECT_EQ(sent.size(), 2u);

    // The second resend falls due after the scene has been replaced, so its timer cannot belong to
    // the scene that asked.
    Screen::runScene();
    wait(3.1);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_THAT(network->posted,
                testing::ElementsAre(network->posted[0], network->posted[0], network->posted[0]));
    EXPECT_EQ(toast(), "");
  }
}

TEST_F(Recovery, RetryOverlayFollowsIntoTheNextScene) {
  login();
  network->dropRequest();
  askForGold();
  frames(2);
  // The overlay is up in the old scene at this point. The tap below succeeds only if it has moved
  // to the new one.
  Screen::runScene();
  frames(1);
  tap("Button_retry");
  awaitReplies();
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Recovery, RestartEndsWhateverWasUnderWay) {
  for (const bool awaitsTap : {true, false}) {
    login();
    // In the first round the request has failed and waits for a tap. In the second its reply is
    // still under way and arrives a second later, after the restart but within the wait below,
    // where it must be ignored.
    awaitsTap ? network->dropRequest() : network->delayReply(1);
    askForGold();
    socketInit::create(GetPack{});
    frames(2);
    GameMgr::resertGame();
    wait(2);
    EXPECT_FALSE(shown("RetryLayer"));
    EXPECT_TRUE(RequestLayer::getInstance().isIdle());
    // GetPack was still waiting in the queue, and must not be sent once the restart has emptied
    // it.
    EXPECT_THAT(sentCommands(), testing::Not(testing::Contains(53)));
    EXPECT_THAT(answers, ElementsAre());
  }
}

TEST_F(Recovery, RefusedTokenRestartsTheGameAfterTwoSeconds) {
  // Stands for anything that is kept in the game context during a session. It is put there below
  // and must be gone after the restart.
  struct OfThisSession {};
  for (const Platform platform : {Platform::Linux, Platform::Android}) {
    options.build.platform = platform;
    launch();
    login();
    loginScreens = 0;
    countLoginScreens();
    gameContext().get<OfThisSession>();
    data().LastPointList = LastPoint{.Chapter = 3};

    // The account is opened elsewhere, which replaces the token.
    const std::string session = data().Token;
    socketInit::create(EnterGame{});
    askForGold();
    socketInit::create(GetPack{});
    wait(1.9);
    EXPECT_EQ(toast(), errorText(ErrorCode::SessionInvalid));
    // The overlay stays up for these two seconds, so the player cannot touch a game that is about
    // to end.
    EXPECT_TRUE(shown("WaitingLayer"));
    EXPECT_EQ(loginScreens, 0);

    wait(3);
    EXPECT_EQ(loginScreens, 1);
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_FALSE(shown("WaitingLayer"));
    EXPECT_NE(data().Token, session) << "the login screen holds only its ticket";
    EXPECT_EQ(data().userList.UId, 0);
    EXPECT_FALSE(gameContext().find<OfThisSession>());
    // The user and the context are cleared, but the last point survives the restart. Only the
    // phone marks isRestart as well.
    EXPECT_EQ(data().LastPointList->Chapter, 3);
    EXPECT_EQ(data().isRestart, platform == Platform::Android);

    login();
    askForGold();
    awaitReplies();
    // The list is emptied for the second platform's round.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(data().getGoldNum()));
  }
}

TEST_F(Recovery, PhoneRestartReloadsTheTablesThatAnUpdateChanged) {
  namespace fs = std::filesystem;
  // The tables are copied because this test overwrites two of them. The resources are only read,
  // so a link will do.
  options.contentDir = folder.path() / "content";
  fs::create_directories(options.contentDir / "src");
  fs::create_directory_symlink(test::contentDir() / "res", options.contentDir / "res");
  fs::copy(test::contentDir() / "src/json", options.contentDir / "src/json");
  launch();
  tables().create();
  const int errorRows = tables().Error.size();

  for (const char* file : {"src/json/Loading.json", "src/json/Error.json"}) {
    writeFileAtomically(options.contentDir / file, "[]");
  }
  // The update names its files in one string, split by a bar. Error.png shares its stem with a
  // table but is no table, so Error.json counts as unchanged although its file is now empty.
  deviceStorage().userDefault.setString(Config_UserDefault::UNZIPFileName,
                                        "res/Error.png|src/json/Loading.json");
  // A restart without the mark keeps the tables in memory, whatever the files say.
  GameMgr::resertGame();
  frames(2);
  EXPECT_FALSE(tables().Loading.empty());

  data().setRestart();
  frames(2);
  EXPECT_TRUE(tables().Loading.empty());
  // Error keeps its old rows because it was not listed, which shows that the reload takes the
  // named tables and not all of them.
  EXPECT_EQ(tables().Error.size(), errorRows);
  EXPECT_FALSE(data().isRestart);
}

}  // namespace
}  // namespace dusk
