#include "pilot/Pilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "core/request/RequestLayer.h"
#include "engine/base/Background.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"
#include "pilot/PatientNetwork.h"
#include "pilot/Sight.h"
#include "server/Server.h"

namespace dusk::pilot {
namespace {

// Monday, 3 March 2025, 10:00 in China.
constexpr std::int64_t kFirstMoment = 1'740'967'200;
constexpr int kChinaTime = 8 * 60 * 60;
// Holds the time at which the last run ended, so that a data folder never sees time go backwards.
constexpr const char* kClockFile = "pilot-clock";
// Not one that a script is likely to be holding down.
constexpr int kTapFinger = 9;

std::shared_ptr<ManualClock> resumeClock(const std::filesystem::path& dataDir) {
  std::int64_t ended = 0;
  std::ifstream(dataDir / kClockFile) >> ended;
  return std::make_shared<ManualClock>(static_cast<Seconds>(std::max(ended, kFirstMoment)), kChinaTime);
}

GameOptions simulated(GameOptions options, std::shared_ptr<Clock> clock) {
  options.clock = std::move(clock);
  options.seed = options.seed.value_or(1);
  options.voicePatience = PatientNetwork::kPatience;
  options.paymentPatience = PatientNetwork::kPatience;
  // Next to the real network, under whatever the caller puts between it and the game.
  options.wrapTransport = [outer = std::move(options.wrapTransport)](std::unique_ptr<HttpTransport> real) {
    auto patient = std::make_unique<PatientNetwork>(std::move(real));
    return outer ? outer(std::move(patient)) : std::move(patient);
  };
  return options;
}

}  // namespace

struct Pilot::Canvas {
  explicit Canvas(PixelSize size) : size(size), window(GlWindow::Kind::Offscreen, "pilot", size) {}

  PixelSize size;
  GlWindow window;
  Renderer renderer;
};

Pilot::Pilot(GameOptions options)
    : m_clock(resumeClock(options.dataDir)), m_game(simulated(options, m_clock)) {
  director().errorTrapped.connect(*this,
                                  [this](const std::exception& error) { m_errors.push_back(error.what()); });
  recordTraffic();
}

Pilot::~Pilot() {
  // The built-in server's clock runs ahead of the game's by every move of the `clock` command. The next run
  // starts its server with no move, so it must start where this server's time ended, not the game's.
  std::int64_t ended = m_clock->wholeSeconds();
  if (server::Server* server = m_game.server()) ended = std::max(ended, server->now());
  std::ofstream(m_game.options().dataDir / kClockFile) << ended + 1 << '\n';
}

void Pilot::start() {
  m_game.start();
  step();
}

void Pilot::recordTraffic() {
  RequestLayer& requests = RequestLayer::getInstance();
  requests.sent.connect(*this, [this](const RequestEnvelope& request) { m_sent.push_back({request}); });
  // Only one request is ever in flight.
  requests.answered.connect(*this, [this](const RequestEnvelope&, const ReplyEnvelope& reply) {
    if (!m_sent.empty()) m_sent.back().reply = reply;
  });
}

wire::Value Pilot::run(std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.word("a command");
    const auto command = m_commands.byName.find(name);
    if (command == m_commands.byName.end()) throw Failure(fmt::format("there is no command {}", name));
    Answer answer = command->second(*this, arguments);
    answer.emplace(answer.begin(), "ok", true);
    return answer;
  } catch (const std::exception& error) {
    return Answer{{"ok", false}, {"error", error.what()}};
  }
}

void Pilot::step() {
  director().background().settle();
  m_clock->advance(kFrameTime);
  director().step();
  if (m_frameWatcher) m_frameWatcher();
}

void Pilot::wait(Seconds duration) {
  waitUntil([] { return false; }, duration);
}

bool Pilot::waitUntil(const std::function<bool()>& condition, Seconds limit) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame * kFrameTime >= limit - kTimeSlack) return false;
    step();
  }
  return true;
}

void Pilot::tap(Vec2 position) {
  TouchDispatcher& touches = director().touches();
  touches.down(kTapFinger, position);
  step();
  if (touches.isDown(kTapFinger)) touches.up(kTapFinger);
  step();
}

void Pilot::tap(const Node& node) {
  const auto rect = rectOnScreen(node);
  if (!rect) throw Failure(fmt::format("{} is not on the screen", node.name()));
  tap(rect->center());
}

Renderer& Pilot::renderer() {
  const Size frame = director().frameSize();
  const PixelSize size{static_cast<int>(frame.width), static_cast<int>(frame.height)};
  if (m_canvas && m_canvas->size != size) m_canvas.reset();
  if (!m_canvas) m_canvas = std::make_unique<Canvas>(size);
  return m_canvas->renderer;
}

FrameStats Pilot::draw() {
  Renderer& canvas = renderer();
  return canvas.render(director().runningScene(), director().visibleSize(), m_canvas->size);
}

}  // namespace dusk::pilot
