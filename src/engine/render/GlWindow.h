#pragma once

#include <string>

#include "engine/render/Pixels.h"

struct SDL_Window;

namespace dusk {

// A window with a current OpenGL ES 2 context, without depth or stencil buffers. A Renderer needs one for all
// its life.
class GlWindow {
 public:
  enum class Kind {
    Desktop,    // resizable, on the user's display
    Offscreen,  // needs no display
  };

  // Throws std::runtime_error with a one-line reason.
  GlWindow(Kind kind, const std::string& title, PixelSize size);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* handle() const { return m_window; }
  // The size in the units of mouse positions, and in real pixels. They differ on a dense display.
  PixelSize size() const;
  PixelSize pixelSize() const;
  // Shows what was drawn.
  void present();

 private:
  void close();

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
};

}  // namespace dusk
