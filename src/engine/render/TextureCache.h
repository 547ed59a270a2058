#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace dusk {

// The textures in use, by asset name ("map/scene_bg_1.png"), so that each file is held once.
class TextureCache {
 public:
  static TextureCache& getInstance();

  // The cached texture, else a new one in the default format. A missing file is reported and gives null.
  TextureRef load(std::string_view name);
  // The same, with `done` run later on the main thread, once the decoding of a large file is done. Its pixels
  // are then kept packed until it is drawn, or unpacked ahead when `load` asks for it while a
  // ScopedDecodingAhead lives.
  void loadAsync(std::string_view name, std::function<void(const TextureRef&)> done);

  // For a cached image that the next screen, whichever it is, draws at once: while the cache decodes ahead,
  // it is decoded on another thread now and waits decoded.
  void decodeAhead(std::string_view name) const;
  // For a texture that is to be drawn soon: while a ScopedDecodingAhead lives, a large one that is not
  // decoded yet, or waits packed, is made ready on another thread meanwhile.
  void prepare(Texture& texture) const;

  // Null if it is not cached.
  TextureRef find(std::string_view name) const;
  std::vector<std::string> names() const;

  void remove(std::string_view name);
  // Removes the textures that only the cache holds and whose name contains `namePart`.
  void removeUnused(std::string_view namePart = {});

  void setDefaultFormat(PixelFormat format) { m_defaultFormat = format; }
  PixelFormat defaultFormat() const { return m_defaultFormat; }

  // Whether large files are decoded on other threads: those of `loadAsync`, and those that `load` loads while
  // a ScopedDecodingAhead lives. Off at first; a host that draws every frame turns it on.
  void setDecodesAhead(bool decodes) { m_decodesAhead = decodes; }

 private:
  std::map<std::string, TextureRef, std::less<>> m_textures;
  std::map<std::string, std::weak_ptr<Texture>> m_known;
  PixelFormat m_defaultFormat = PixelFormat::RGBA8888;
  bool m_decodesAhead = false;
  int m_aheadScopes = 0;

  friend class ScopedDecodingAhead;
};

// For what is drawn within a frame or two of its load, such as a screen that opens: the decoding of its large
// files no longer holds up that frame, as it runs meanwhile.
class ScopedDecodingAhead {
 public:
  ScopedDecodingAhead() { ++TextureCache::getInstance().m_aheadScopes; }
  ~ScopedDecodingAhead() { --TextureCache::getInstance().m_aheadScopes; }
  ScopedDecodingAhead(const ScopedDecodingAhead&) = delete;
  ScopedDecodingAhead& operator=(const ScopedDecodingAhead&) = delete;
};

// Makes `format` the default for the textures that are loaded during its life.
class ScopedPixelFormat {
 public:
  explicit ScopedPixelFormat(PixelFormat format) : m_previous(TextureCache::getInstance().defaultFormat()) {
    TextureCache::getInstance().setDefaultFormat(format);
  }
  ~ScopedPixelFormat() { TextureCache::getInstance().setDefaultFormat(m_previous); }
  ScopedPixelFormat(const ScopedPixelFormat&) = delete;
  ScopedPixelFormat& operator=(const ScopedPixelFormat&) = delete;

 private:
  PixelFormat m_previous;
};

}  // namespace dusk
