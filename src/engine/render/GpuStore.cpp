/*
 * Uploads textures and links shader programs when they are first asked for, and keeps one entry
 * for each source object, keyed by its address with a weak pointer beside it. A lookup uploads or
 * links when that pointer has expired; otherwise a texture whose revision has moved on only gets
 * its new pieces pasted in. Entries whose source has gone keep their OpenGL names until
 * `freeUnused` or the destructor deletes them. Lookups, freeing and destruction call OpenGL, so
 * its context must be current on the calling thread.
 */
#include "engine/render/GpuStore.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace dusk {
namespace {

// Keeps the top four bits of each channel, red in the highest: {255, 128, 0, 255} becomes 0xF80F.
GLushort pack4444(const Pixels::Rgba& p) {
  return static_cast<GLushort>((p[0] >> 4) << 12 | (p[1] >> 4) << 8 | (p[2] >> 4) << 4 | p[3] >> 4);
}

// Five bits of red, six of green and five of blue; the alpha is dropped, so this suits only opaque
// images. {255, 128, 0, 255} becomes 0xFC00.
GLushort pack565(const Pixels::Rgba& p) {
  return static_cast<GLushort>((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | p[2] >> 3);
}

void uploadPacked(const Pixels& pixels, GLushort (*pack)(const Pixels::Rgba&), GLenum channels, GLenum type) {
  std::vector<GLushort> packed(pixels.data.size());
  std::ranges::transform(pixels.data, packed.begin(),
                         [&](const Pixels::Rgba& pixel) { return pack(pixels.redFirst(pixel)); });
  // Rows of two-byte texels follow each other without padding. At OpenGL's default alignment of
  // four, each row of an image with an odd width would be read two bytes too long, and the picture
  // would slant.
  glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(GLushort));
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), pixels.width, pixels.height, 0, channels, type,
               packed.data());
}

// A software renderer fills upright quads of textures stored blue first several times faster, where the
// shader does no more than sample them and tint the sample. The texels are the same in either order.
ChannelOrder storedOrder() {
  // Asked once and kept for the whole process, so the first call already needs a current context.
  static const ChannelOrder order = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool blueFirst =
        extensions != nullptr &&
        std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    return blueFirst ? ChannelOrder::BlueFirst : ChannelOrder::RedFirst;
  }();
  return order;
}

GLenum channelsOf(ChannelOrder order) { return order == ChannelOrder::BlueFirst ? GL_BGRA_EXT : GL_RGBA; }

void setWrapping(bool repeating) {
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lives on while it is attached

  GLint compiled = 0;
  // The shader's name can still be queried here, because the program holds on to it.
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 512> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  // Frees the attached shaders too, including a vertex shader that compiled before the fragment
  // shader failed.
  glDeleteProgram(program);
  throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

GLuint link(const Shader& shader) {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, shader.vertex);
  attach(program, GL_FRAGMENT_SHADER, shader.fragment);
  // Locations take effect only at the next link, so they are bound before glLinkProgram.
  glBindAttribLocation(program, GpuStore::kPosition, "a_position");
  glBindAttribLocation(program, GpuStore::kTexCoord, "a_texCoord");
  glBindAttribLocation(program, GpuStore::kColor, "a_color");
  glLinkProgram(program);

  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glDeleteProgram(program);
  throw std::runtime_error("a vertex and a fragment shader do not fit together");
}

}  // namespace

// With its source reset, each entry counts as expired, so `freeUnused` deletes everything, whether
// or not the textures and shaders still live.
GpuStore::~GpuStore() {
  for (auto& [key, texture] : m_textures) texture.source.reset();
  for (auto& [key, program] : m_programs) program.source.reset();
  freeUnused();
}

// The reference holds until the entry is erased, since an unordered_map does not move its elements
// when it grows. The texture is bound here only if something had to change, so a caller cannot
// count on it being bound afterwards.
const GpuStore::GpuTexture& GpuStore::get(Texture& texture) {
  GpuTexture& copy = m_textures[&texture];
  if (copy.source.expired()) {  // new, or new at the address of one that has gone
    upload(texture, copy);
  } else if (copy.revision != texture.revision()) {
    glBindTexture(GL_TEXTURE_2D, copy.name);
    for (auto& [pixels, x, y] : texture.takePieces()) {
      // OpenGL ES does not convert between channel orders, so a texture stored blue first has to
      // get its pieces blue first too.
      pixels.arrange(copy.order);
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, channelsOf(copy.order),
                      GL_UNSIGNED_BYTE, pixels.data.data());
    }
    copy.revision = texture.revision();
    copy.opaqueBlocks = {};  // the pieces may have changed it anywhere
  }
  if (copy.repeating != texture.isRepeating()) {
    copy.repeating = texture.isRepeating();
    glBindTexture(GL_TEXTURE_2D, copy.name);
    setWrapping(copy.repeating);
  }
  return copy;
}

bool GpuStore::keepsAllBitsOf(const Texture& texture) const {
  return !m_sixteenBitTextures || texture.format() == PixelFormat::RGBA8888;
}

void GpuStore::upload(Texture& texture, GpuTexture& copy) const {
  Opacity opacity = texture.takeOpacity();
  Pixels pixels = texture.takePixels();
  // The old name is kept, so that an entry taken over from a texture that has gone reuses its
  // OpenGL texture. The fields not named here fall back to their defaults: not repeating, and red
  // first.
  copy = {.source = texture.weak_from_this(),
          .name = copy.name,
          .opaque = opacity.whole,
          .opaqueBlocks = std::move(opacity.blocks),
          .revision = texture.revision()};
  if (copy.name == 0) glGenTextures(1, &copy.name);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // The default filter expects mipmaps, and without them the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Matches the `repeating` that was just reset; `get` then turns repeating on if the texture asks
  // for it.
  setWrapping(false);

  // Without alpha bits, this format is only for images that are opaque throughout; others of the
  // same format fall through to four bits a channel.
  if (m_sixteenBitTextures && texture.format() == PixelFormat::RGB565 && copy.opaque) {
    uploadPacked(pixels, pack565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
  } else if (!keepsAllBitsOf(texture)) {
    uploadPacked(pixels, pack4444, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
  } else {
    // A decoded file is in that order already where the driver takes it.
    copy.order = storedOrder();
    pixels.arrange(copy.order);
    const GLenum channels = channelsOf(copy.order);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), pixels.width, pixels.height, 0, channels,
                 GL_UNSIGNED_BYTE, pixels.data.data());
  }
}

const GpuStore::Program& GpuStore::get(const Shader& shader) {
  Program& program = m_programs[&shader];
  if (program.source.expired()) {
    // Linked before the old program is deleted and the entry changed: if it throws, the entry
    // stays expired and the next call tries again. Deleting the name 0 of a new entry does
    // nothing.
    const GLuint name = link(shader);
    glDeleteProgram(program.name);
    program = {shader.weak_from_this(), name, glGetUniformLocation(name, "u_projection"),
               glGetUniformLocation(name, "u_threshold")};
  }
  return program;
}

bool GpuStore::holdsUnused() const {
  const auto unused = [](const auto& entry) { return entry.second.source.expired(); };
  return std::ranges::any_of(m_textures, unused) || std::ranges::any_of(m_programs, unused);
}

void GpuStore::freeUnused() {
  // The predicate deletes the OpenGL object as well, since erasing the entry alone would leak it.
  std::erase_if(m_textures, [](const auto& entry) {
    if (entry.second.source.expired()) glDeleteTextures(1, &entry.second.name);
    return entry.second.source.expired();
  });
  std::erase_if(m_programs, [](const auto& entry) {
    if (entry.second.source.expired()) glDeleteProgram(entry.second.name);
    return entry.second.source.expired();
  });
}

}  // namespace dusk
