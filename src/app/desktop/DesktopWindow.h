#pragma once

#include "app/Game.h"
#include "app/desktop/DesktopInput.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

namespace dusk {

class FrameSequence;

// The game in a resizable window, in real time and with sound.
class DesktopWindow {
 public:
  // `options.frameSize` is the window's size. Throws, with a one-line reason, if the game cannot be opened.
  explicit DesktopWindow(GameOptions options);

  // Plays until the window is closed or the game asks to quit.
  void run();

 private:
  void handle(const SDL_Event& event);
  void setMinimised(bool minimised);
  void frame(FrameSequence& frames, int steps);
  void showStats(const FrameStats& stats);

  GlWindow m_window;
  Game m_game;
  Renderer m_renderer;
  DesktopInput m_input;
  bool m_minimised = false;
  Seconds m_statsSince = 0;
  int m_framesSinceStats = 0;
};

}  // namespace dusk
