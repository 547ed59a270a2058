/*
 * Runs the game in real time inside an SDL window. Each turn of the loop handles the waiting
 * events, asks the pacer how many logic steps the elapsed time is worth, and either takes those
 * steps and records a frame or waits briefly. Minimising suspends the loop until an event arrives,
 * and the game is told of the change as a phone would tell it.
 */
#include "app/desktop/DesktopWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include "app/desktop/FramePacer.h"
#include "core/native/HostCallbacks.h"
#include "engine/audio/Audio.h"
#include "engine/render/FrameSequence.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Fonts.h"

namespace dusk {
namespace {

constexpr const char* kTitle = "暮色防线 Duskline";
constexpr PixelSize kSmallestWindow{480, 320};

// The counter's starting point is arbitrary, so only differences between two readings mean
// anything.
Seconds steadyNow() {
  return static_cast<Seconds>(SDL_GetPerformanceCounter()) /
         static_cast<Seconds>(SDL_GetPerformanceFrequency());
}

Size toSize(PixelSize pixels) { return {pixels.width, pixels.height}; }

// Takes the size in pixels from the opened window, which on a dense display can exceed the size
// that was asked for in points.
GameOptions withFrameOf(const GlWindow& window, GameOptions options) {
  options.frameSize = toSize(window.pixelSize());
  return options;
}

}  // namespace

// The members are built in the order of their declaration: the game needs the window's pixel size,
// and the input needs the game's director. The options are copied into the game, not moved,
// because the renderer's initialiser reads them afterwards.
DesktopWindow::DesktopWindow(GameOptions options)
    : m_window(GlWindow::Kind::Desktop, kTitle,
               {static_cast<int>(options.frameSize.width), static_cast<int>(options.frameSize.height)}),
      m_game(withFrameOf(m_window, options)),
      m_renderer(options.build.platform >= Platform::Android, Renderer::kFrameWarmUpBudget),
      m_input(m_game.director(), m_window) {
  SDL_SetWindowMinimumSize(m_window.handle(), kSmallestWindow.width, kSmallestWindow.height);
  Fonts::getInstance();  // so that a machine without fonts is told so now
  Audio::getInstance().openDevice();
  TextureCache::getInstance().setDecodesAhead(true);
}

void DesktopWindow::run() {
  Director& director = m_game.director();
  m_game.start();

  FramePacer pacer;
  FrameSequence frames(m_renderer, [this] { m_window.present(); });
  // Read after start, so that the time spent starting up is not owed as steps.
  Seconds last = steadyNow();
  while (!director.quitRequested()) {
    // A minimised game stands still, as one in a phone's background does.
    if (m_minimised) {
      frames.showWaiting();
      // With a null argument the event stays in the queue, and the polling loop below handles it.
      SDL_WaitEvent(nullptr);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) director.trap([&] { handle(event); });
    if (m_minimised) continue;

    const Seconds now = steadyNow();
    // After a long pause, such as a minimised spell, the difference is large, but the pacer counts
    // at most 0.2 seconds of it, about twelve steps.
    const int steps = pacer.stepsFor(now - std::exchange(last, now));
    if (steps == 0) {
      frames.showWaiting();
      // Too early for a step: at 120 Hz some 8.3 ms have passed, less than the 12.5 ms that the
      // pacer wants. The short sleep keeps the loop from spinning.
      SDL_Delay(1);
      continue;
    }
    frame(frames, steps);
  }
}

// The steps run, and the scene is gathered, while the rasteriser still draws the frame before.
void DesktopWindow::frame(FrameSequence& frames, int steps) {
  Director& director = m_game.director();
  const FrameStats stats = frames.take(
      [&] {
        // The size is set before the steps so that they see the current window. The focus is
        // followed after them, so a field opened by a step gets text input in this same frame.
        director.setFrameSize(toSize(m_window.pixelSize()));
        for (int i = 0; i < steps; ++i) director.step();
        m_input.followFocus();
      },
      [&](Renderer& renderer) {
        // Declared outside the trap, so there are statistics to return even if recording breaks
        // off.
        FrameStats drawn;
        director.trap([&] {
          drawn = renderer.record(director.runningScene(), director.visibleSize(), m_window.pixelSize());
        });
        return drawn;
      });
  if (Configuration::getInstance().showFrameStats) showStats(stats);
}

void DesktopWindow::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return m_game.director().requestQuit();
  if (event.type != SDL_WINDOWEVENT) return m_input.handle(event);
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return m_input.releaseAll();
    case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
    // A minimised window can come back maximised, so either event ends the pause.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
    default: return;
  }
}

void DesktopWindow::setMinimised(bool minimised) {
  // Repeated events for the same state stop here, so the game hears of each change once and the
  // keys are released before it does.
  if (std::exchange(m_minimised, minimised) == minimised) return;
  m_input.releaseAll();
  hostHomeKeyEvent(minimised ? HomeKey::Background : HomeKey::Foreground);
}

void DesktopWindow::showStats(const FrameStats& stats) {
  ++m_framesSinceStats;
  const Seconds span = steadyNow() - m_statsSince;
  if (span < 1) return;
  // Frames are divided by the time they really took: 90 frames in 1.5 seconds show as 60 fps.
  const std::string title =
      fmt::format("{} - {:.0f} fps, {} draw calls, {} triangles", kTitle,
                  std::exchange(m_framesSinceStats, 0) / span, stats.drawCalls, stats.triangles);
  SDL_SetWindowTitle(m_window.handle(), title.c_str());
  // Adding the span moves the start to the moment read above, so time spent setting the title
  // counts towards the next interval.
  m_statsSince += span;
}

}  // namespace dusk
