/*
 * Assembles a game from its options and ties the parts' lifetimes together. The constructor fills
 * in the defaults, starts a built-in server if no address was given, writes the configuration, and
 * then connects payment, voice and the wiring. The steps build on one another: the configuration
 * needs the server's address, and the payment provider needs the configuration. The start-up
 * script waits for a separate call to start.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include <random>

#include "app/host/DesktopHost.h"
#include "app/host/voice/VoiceBinding.h"
#include "app/wiring/Wiring.h"
#include "core/MainScene.h"
#include "core/request/RequestLayer.h"
#include "engine/base/ContentPaths.h"
#include "engine/base/Heap.h"
#include "engine/net/CurlTransport.h"
#include "engine/scene/Director.h"
#include "engine/storage/DeviceStorage.h"
#include "server/Server.h"

namespace dusk {
namespace {

// The built-in server has one player, who keeps one request in flight besides the voice chat's polling.
constexpr unsigned kBuiltInServerThreads = 2;

// A secret of this run alone: only the built-in server and the simulated provider know it.
std::string freshKey() {
  // Four words of 32 bits, each padded to eight hex digits, give a key that is 32 characters long
  // even when a word begins with zeros.
  std::random_device random;
  std::string key;
  for (int i = 0; i < 4; ++i) key += fmt::format("{:08x}", random());
  return key;
}

// Runs while m_options is initialised, because the director's initialiser already reads the clock.
// A provider key is made up only for the built-in server; with another server an absent key stays
// empty.
GameOptions withDefaults(GameOptions options) {
  if (options.dataDir.empty()) options.dataDir = defaultDataDir();
  if (options.providerKey.empty() && options.serverUrl.empty()) options.providerKey = freshKey();
  if (options.contentDir.empty()) options.contentDir = ContentPaths::besideProgram();
  if (!options.clock) options.clock = std::make_shared<SystemClock>();
  return options;
}

// "http://host:9090" and "http://host:9090/api" both mean "http://host:9090/api/".
std::string baseAddress(std::string url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    throw std::invalid_argument("the server's address must begin with http:// or https://: " + url);
  }
  if (!url.ends_with('/')) url += '/';
  return url.ends_with("/api/") ? url : url + "api/";
}

}  // namespace

Game::Game(GameOptions options)
    : m_options(withDefaults(std::move(options))),
      m_host(std::make_unique<DesktopHost>()),
      m_director(std::make_unique<Director>(m_options.clock,
                                            m_options.seed.value_or(m_options.clock->wholeSeconds()))) {
  returnLargeBlocksToTheSystem();
  shareFewArenas();
  ContentPaths::getInstance().setRoot(m_options.contentDir);
  if (m_options.serverUrl.empty()) {
    // Must come before configure, which asks the running server for its address, and after the
    // defaults, which supply the keys, folders and clock passed to it.
    startServer();
  } else if (m_options.serverClock) {
    throw std::runtime_error("--clock sets the built-in server's clock, and --server names another");
  }
  configure();
  // Reads the address that configure has just stored, so it cannot move above that call.
  m_host->setPaymentProvider(Configuration::getInstance().build.releaseUrl, m_options.providerKey,
                             m_options.paymentPatience.value_or(DesktopHost::kNoticeTimeout));
  setNativeHost(*m_host);
  if (m_options.voice) {
    // The address is looked up whenever the function is called, so a later change of HTTP_URL is
    // seen.
    m_voice = std::make_unique<VoiceBinding>([] { return Configuration::getInstance().HTTP_URL; },
                                             m_options.voicePatience.value_or(VoiceBinding::kTimeout));
  }
  setVoiceTool(m_voice.get());
  wireAll(*this);
  if (m_options.wrapTransport) {
    RequestLayer::getInstance().setTransport(m_options.wrapTransport(std::make_unique<CurlTransport>()));
  }
  m_director->setFrameSize(m_options.frameSize);
}

// The body runs before the members are destroyed, so the global voice tool is cleared while
// m_voice still exists.
Game::~Game() { setVoiceTool(nullptr); }

void Game::start() { startGameScript(); }

void Game::startServer() {
  m_server = std::make_unique<server::Server>(
      server::ServerOptions{.dataDir = m_options.dataDir / "server",
                            .tablesDir = m_options.contentDir / "src/json",
                            .threads = kBuiltInServerThreads,
                            .signKey = m_options.build.signKey,
                            .providerKey = m_options.providerKey,
                            .now = [clock = m_options.clock] { return clock->wholeSeconds(); },
                            .seed = m_options.seed,
                            .clock = m_options.serverClock});
}

// What a phone's installer and updater would have left behind.
void Game::configure() {
  KeyValueFile& userDefault = processContext().emplace<DeviceStorage>(m_options.dataDir).userDefault;
  const int wanted = static_cast<int>(m_options.debug ? ServerKind::Test : ServerKind::Release);
  // The file is written only when the wanted kind differs from the stored one, so repeated starts
  // in the same mode leave it alone.
  if (userDefault.getInteger(Config_UserDefault::VERSION_TAG_KEY) != wanted) {
    userDefault.setInteger(Config_UserDefault::VERSION_TAG_KEY, wanted);
    userDefault.flush();
  }

  Configuration& configuration = Configuration::getInstance();
  // The whole build is copied first, since copying it later would overwrite the addresses. Both
  // addresses are set alike, so the release and test kinds reach the same server.
  configuration.build = m_options.build;
  configuration.build.releaseUrl = configuration.build.testUrl =
      m_server ? m_server->url() : baseAddress(m_options.serverUrl);
  configuration.load();

  // Has to precede secretFor, which uses the key store that setProof creates. An empty server name
  // stands for the built-in one; only then does the host call enroll, so the null pointer captured
  // for another server is not used.
  m_host->setProof(
      {.dataDir = m_options.dataDir,
       .server = m_server ? "" : configuration.build.releaseUrl,
       .enroll = [server = m_server.get()](const std::string& account, const std::string& secret) {
         server->enroll(account, secret);
       }});
  // A secret given in the options wins. Otherwise the built-in server's account gets its kept or
  // new secret, and another server's gets the kept password or an empty string.
  if (configuration.build.desktopSecret.empty()) {
    configuration.build.desktopSecret = m_host->secretFor(configuration.build.desktopAccount);
  }
}

}  // namespace dusk
