#include "engine/render/StencilLayer.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace dusk {

StencilLayer::~StencilLayer() { release(); }

void StencilLayer::begin(PixelSize size) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_window);
  if (size != m_size || m_framebuffer == 0) make(size);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void StencilLayer::end() const { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_window)); }

// A software renderer clears a whole buffer by marking its tiles, but clears a part of one by drawing over it
// with a program of its own, which it builds at the first such clear: 30 to 50 ms on an empty shader cache,
// in the frame that opens a screen. Warming that program up costs the renderer's threads about 18 MB for as
// long as the game runs, so the layer is cleared whole, which leaves the same pixels.
void StencilLayer::clear() const {
  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

void StencilLayer::make(PixelSize size) {
  release();
  m_size = size;
  glGenTextures(1, &m_texture);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  // It is shown pixel for pixel.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

  glGenRenderbuffers(1, &m_stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);

  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_window));
  if (!complete) {
    release();
    throw std::runtime_error("the graphics driver cannot draw through a stencil");
  }
}

void StencilLayer::release() {
  if (m_framebuffer != 0) glDeleteFramebuffers(1, &m_framebuffer);
  if (m_stencil != 0) glDeleteRenderbuffers(1, &m_stencil);
  if (m_texture != 0) glDeleteTextures(1, &m_texture);
  m_framebuffer = m_stencil = m_texture = 0;
  m_size = {};
}

}  // namespace dusk
