#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "pilot/Commands.h"
#include "rules/protocol/Envelope.h"

namespace dusk::pilot {

// A command that the game has sent to its server.
struct SentCommand {
  RequestEnvelope request;
  std::optional<ReplyEnvelope> reply;
};

// Runs the real game without a window, on simulated time: one seed and one list of commands give one game.
// Nothing is drawn, and no graphics context is made, until a picture is asked for.
class Pilot : public Tracked {
 public:
  // Sets the game up; `start` starts it. The clock is the pilot's own, and the seed is 1 unless one is given.
  explicit Pilot(GameOptions options);
  ~Pilot();
  void start();

  // Carries out one command line. The answer is an object with "ok" and, when that is false, "error".
  wire::Value run(std::string_view line);

  // --- For commands and tests

  Game& game() { return m_game; }
  Director& director() { return m_game.director(); }
  // May be set forward, to skip a night.
  ManualClock& clock() { return *m_clock; }

  // One frame. The reply to what was sent in the frame before arrives in it.
  void step();
  void wait(Seconds duration);
  // Steps until the condition holds; false if the time runs out first.
  bool waitUntil(const std::function<bool()>& condition, Seconds limit);
  // A press and, a frame later, a release, through the dispatcher.
  void tap(Vec2 position);
  // Taps the middle of what shows of the node; throws a Failure if none of it does.
  void tap(const Node& node);

  // Draws the frame as it is now; `renderer` can then read its pixels.
  FrameStats draw();
  Renderer& renderer();

  const Commands& commands() const { return m_commands; }
  // What the frame loop has trapped.
  const std::vector<std::string>& errors() const { return m_errors; }
  void forgetErrors() { m_errors.clear(); }
  // Called after every frame, until it is replaced or cleared; for those who must not miss a moment.
  void watchFrames(std::function<void()> watcher) { m_frameWatcher = std::move(watcher); }
  const std::vector<SentCommand>& sent() const { return m_sent; }
  void forgetSent() { m_sent.clear(); }

 private:
  struct Canvas;

  void recordTraffic();

  std::vector<std::string> m_errors;
  std::vector<SentCommand> m_sent;
  std::function<void()> m_frameWatcher;
  Commands m_commands = allCommands();
  std::shared_ptr<ManualClock> m_clock;
  std::unique_ptr<Canvas> m_canvas;
  Game m_game;
};

}  // namespace dusk::pilot
