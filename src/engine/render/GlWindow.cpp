#include "engine/render/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace dusk {
namespace {

void startVideo(GlWindow::Kind kind) {
  if (kind == GlWindow::Kind::Offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  // Wayland cannot be reached without this folder, and its library would print a complaint of its own.
  if (!driverChosen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("there is no display: {}", SDL_GetError()));
  }
  // Without a display SDL falls back on a driver that shows nothing, and the game would seem to hang.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
  }
}

void askForGles2() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  // A software renderer fills a stencil buffer at every clear, and costs more in each pixel with one, so
  // only the framebuffer that draws through stencils has one.
  for (const SDL_GLattr bits : {SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE}) SDL_GL_SetAttribute(bits, 0);
}

}  // namespace

GlWindow::GlWindow(Kind kind, const std::string& title, PixelSize size) {
  startVideo(kind);
  askForGles2();
  const Uint32 flags =
      kind == Kind::Desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, SDL_WINDOW_OPENGL | flags);
  if (m_window) m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) {
    const std::string reason = fmt::format("cannot open an OpenGL ES 2 window: {}", SDL_GetError());
    close();
    throw std::runtime_error(reason);
  }
  if (kind == Kind::Desktop) SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() { close(); }

void GlWindow::close() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize GlWindow::size() const {
  PixelSize size;
  SDL_GetWindowSize(m_window, &size.width, &size.height);
  return size;
}

PixelSize GlWindow::pixelSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
  return size;
}

void GlWindow::present() { SDL_GL_SwapWindow(m_window); }

}  // namespace dusk
