/*
 * Runs the whole game with its server in a temporary folder, on a stepped clock and a fixed seed.
 * The constructor launches it, `login` brings it to the hub, and tests then tap nodes by name and
 * look at the commands sent. Account edits go directly to the server, so those the client should
 * see from the start belong before `login`.
 */
#include "support/GameTest.h"

#include "app/host/DesktopHost.h"
#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/overlay/AlertBar.h"
#include "core/request/RequestLayer.h"
#include "core/state/FileHelper.h"
#include "core/state/Tables.h"
#include "server/Server.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

// 1200 frames, which is 20 seconds at 60 frames a second.
constexpr int kPatientFrames = 20 * 60;

// Searches children from last to first and before their parent, so the node drawn on top wins. A
// hidden node rules out everything below it.
Node* topmostShown(Node& node, std::string_view name) {
  if (!node.isVisible()) return nullptr;
  const std::vector<Node*> children = node.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* found = topmostShown(**child, name)) return found;
  }
  return node.name() == name ? &node : nullptr;
}

}  // namespace

GameTest::GameTest()
    : options{.dataDir = folder.path(), .contentDir = contentDir(), .clock = clock, .seed = 1} {
  options.wrapTransport = [this](std::unique_ptr<HttpTransport> real) {
    auto faulty = std::make_unique<FaultyNetwork>(std::move(real));
    // The game takes ownership of the transport, and this plain pointer lets tests order faults.
    // Each launch that wraps a transport replaces it.
    network = faulty.get();
    return faulty;
  };
  launch();
}

Game& GameTest::launch() {
  // A second launch replaces the running game but uses the same options, so it finds the data
  // folder as the last one left it.
  game.emplace(options);
  collectErrors();
  sent.clear();
  // The connection is made anew on each launch, because the request layer belongs to the game just
  // created.
  RequestLayer::getInstance().sent.connect(
      *this, [this](const RequestEnvelope& request) { sent.push_back(request); });
  FileHelper::create();
  Screen::runScene();
  frames(1);
  return *game;
}

void GameTest::login() {
  GameMgr::resetGameData();
  Screen::runScene();
  if (!tables().isLoaded()) tables().create();
  if (!isDesktop()) {
    data().setSdkData({.isLogin = 1,
                       .puid = options.build.desktopAccount,
                       .token = game->host().secretFor(options.build.desktopAccount)});
  }

  // The proof of the account earns the token of the entry, as on the login screen.
  socketInit::create(GetLoginInfo{}, [](const GetLoginInfo::Reply& reply) { data().Token = reply.Token; });
  // Shared with the callbacks, which could still run after a login that gave up and threw.
  const auto done = std::make_shared<bool>(false);
  socketInit::create(EnterGame{}, [done](const EnterGame::Reply& reply) {
    data().setReloadData(reply.value());
    data().LoadList = reply;
    data().setLoginData([done] { *done = true; });
  });
  for (int i = 0; i < kPatientFrames && !*done; ++i) frames(1);
  if (!*done) throw std::runtime_error("the login did not finish");
  awaitReplies();
  data().setServerRole();
  data().Status = GameStatus::Hub;
  // Forgets the login's own requests, so `sentCommands` lists only what the test causes.
  sent.clear();
}

void GameTest::editAccount(const std::function<void(server::Call&)>& change) {
  game->server()->edit(options.build.desktopAccount, change);
}

void GameTest::loginWithBag(const std::function<void(server::Call&)>& stock) {
  // The stock goes in before the login, which loads the bag into the client.
  editAccount([&](server::Call& call) {
    emptyBag(call);
    stock(call);
  });
  login();
}

void GameTest::awaitReplies() {
  for (int i = 0; i < kPatientFrames && !RequestLayer::getInstance().isIdle(); ++i) frames(1);
  // Unlike a failed login, this marks the test as failed but lets it go on.
  EXPECT_TRUE(RequestLayer::getInstance().isIdle()) << "a request is still unanswered";
}

void GameTest::tap(std::string_view name) {
  const Node* node = shown(name);
  if (!node) throw std::runtime_error(fmt::format("nothing called {} is on show", name));
  tap(node->worldRect().center());
}

Node* GameTest::shown(std::string_view name) { return topmostShown(scene(), name); }

std::string GameTest::toast() const {
  const AlertBar* bar = AlertBar::getLayer();
  return bar ? bar->text() : "";
}

std::vector<int> GameTest::sentCommands() const {
  std::vector<int> commands;
  for (const RequestEnvelope& request : sent) commands.push_back(request.c);
  return commands;
}

}  // namespace dusk::test
