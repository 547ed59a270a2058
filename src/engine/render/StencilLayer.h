#pragma once

#include "engine/render/Pixels.h"

namespace dusk {

// Where what is drawn through a stencil goes before it joins the frame: a framebuffer of the window's size
// with a stencil buffer of its own. The window has none, since a software renderer pays for one in every
// pixel of every frame, stencils or not. Outside what is drawn into it, it stays clear.
class StencilLayer {
 public:
  StencilLayer() = default;
  ~StencilLayer();
  StencilLayer(const StencilLayer&) = delete;
  StencilLayer& operator=(const StencilLayer&) = delete;

  // Draws into it from now on, made clear at that size if it had another. Throws std::runtime_error if the
  // driver cannot draw into such a framebuffer.
  void begin(PixelSize size);
  // Draws into the window again.
  void end() const;
  // Makes it clear again, wherever it draws. It leaves the scissor test off.
  void clear() const;

  unsigned texture() const { return m_texture; }
  PixelSize size() const { return m_size; }

 private:
  void make(PixelSize size);
  void release();

  PixelSize m_size;
  unsigned m_framebuffer = 0;
  unsigned m_texture = 0;
  unsigned m_stencil = 0;
  int m_window = 0;  // the framebuffer that it draws into otherwise
};

}  // namespace dusk
