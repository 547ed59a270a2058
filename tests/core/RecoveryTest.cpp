#include <gmock/gmock.h>

#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/request/ErrorText.h"
#include "core/request/RequestLayer.h"
#include "core/state/Tables.h"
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

  std::vector<int> answers;
  int loginScreens = 0;
};

TEST_F(Recovery, LostReplyIsAskedForAgainByATapAndAnsweredOnce) {
  setGoldOnServer(5);
  login();
  network->posted.clear();
  network->dropReply();
  askForGold();
  wait(10);
  ASSERT_TRUE(shown("RetryLayer"));
  EXPECT_FALSE(shown("WaitingLayer"));
  tap(Vec2{20, 20});
  EXPECT_EQ(sent.size(), 1u);

  setGoldOnServer(6);
  tap("Button_retry");
  awaitReplies();
  EXPECT_THAT(network->posted, ElementsAre(network->posted[0], network->posted[0]));
  // The server gave its stored answer, and did not run the command a second time.
  EXPECT_THAT(answers, ElementsAre(5));
  EXPECT_FALSE(shown("RetryLayer"));
}

TEST_F(Recovery, DeadServerComesBack) {
  server::ServerOptions remote{.dataDir = folder.path() / "remote",
                               .tablesDir = test::contentDir() / "src/json"};
  std::optional<server::Server> server(remote);
  remote.port = server->port();
  options.serverUrl = fmt::format("http://127.0.0.1:{}", remote.port);
  launch();
  login();

  server.reset();
  askForGold();
  socketInit::create(GetPack{});
  frames(2);
  tap("Button_retry");
  frames(2);
  EXPECT_THAT(sentCommands(), ElementsAre(56, 56));

  server.emplace(remote);
  tap("Button_retry");
  awaitReplies();
  EXPECT_THAT(answers, ElementsAre(data().getGoldNum()));
  EXPECT_THAT(sentCommands(), ElementsAre(56, 56, 56, 53));
}

TEST_F(Recovery, InBattleItResendsSilentlyEvenAcrossScenes) {
  login();
  data().Status = GameStatus::Battle;
  network->dropRequest();
  network->dropRequest();
  askForGold();
  EXPECT_FALSE(shown("WaitingLayer"));
  wait(2.9);
  EXPECT_FALSE(shown("RetryLayer"));
  EXPECT_EQ(sent.size(), 1u);
  wait(0.2);
  EXPECT_EQ(sent.size(), 2u);

  Screen::runScene();
  wait(3.1);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(toast(), "");
}

TEST_F(Recovery, RetryOverlayFollowsIntoTheNextScene) {
  login();
  network->dropRequest();
  askForGold();
  frames(2);
  Screen::runScene();
  frames(1);
  tap("Button_retry");
  awaitReplies();
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Recovery, RestartEndsWhateverWasUnderWay) {
  for (const bool awaitsTap : {true, false}) {
    login();
    awaitsTap ? network->dropRequest() : network->delayReply(1);
    askForGold();
    socketInit::create(GetPack{});
    frames(2);
    GameMgr::resertGame();
    wait(2);
    EXPECT_FALSE(shown("RetryLayer"));
    EXPECT_TRUE(RequestLayer::getInstance().isIdle());
    EXPECT_THAT(sentCommands(), testing::Not(testing::Contains(53)));
    EXPECT_THAT(answers, ElementsAre());
  }
}

TEST_F(Recovery, RefusedTokenRestartsTheGameAfterTwoSeconds) {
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
    socketInit::create(EnterGame{});
    askForGold();
    socketInit::create(GetPack{});
    wait(1.9);
    EXPECT_EQ(toast(), errorText(ErrorCode::SessionInvalid));
    EXPECT_TRUE(shown("WaitingLayer"));
    EXPECT_EQ(loginScreens, 0);

    wait(3);
    EXPECT_EQ(loginScreens, 1);
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_FALSE(shown("WaitingLayer"));
    EXPECT_EQ(data().Token, "");
    EXPECT_EQ(data().userList.UId, 0);
    EXPECT_FALSE(gameContext().find<OfThisSession>());
    EXPECT_EQ(data().LastPointList->Chapter, 3);
    EXPECT_EQ(data().isRestart, platform == Platform::Android);

    login();
    askForGold();
    awaitReplies();
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(data().getGoldNum()));
  }
}

TEST_F(Recovery, PhoneRestartReloadsTheTablesThatAnUpdateChanged) {
  namespace fs = std::filesystem;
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
  deviceStorage().userDefault.setString(Config_UserDefault::UNZIPFileName,
                                        "res/Error.png|src/json/Loading.json");
  GameMgr::resertGame();
  frames(2);
  EXPECT_FALSE(tables().Loading.empty());

  data().setRestart();
  frames(2);
  EXPECT_TRUE(tables().Loading.empty());
  EXPECT_EQ(tables().Error.size(), errorRows);
  EXPECT_FALSE(data().isRestart);
}

}  // namespace
}  // namespace dusk
