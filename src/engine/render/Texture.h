#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Pixels.h"

namespace dusk {

// How a texture is stored on a device that is short of memory. A desktop keeps eight bits a channel.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

// An image that can be drawn. It knows its size from the start, but its file is not decoded until a renderer
// asks for the pixels, so a game that is never drawn needs neither the time nor a graphics context.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture(std::filesystem::path file, PixelSize size, PixelFormat format);
  // A texture made in memory, which `paste` can change later.
  explicit Texture(Pixels pixels);

  int width() const { return m_size.width; }
  int height() const { return m_size.height; }
  PixelFormat format() const { return m_format; }
  const std::filesystem::path& file() const { return m_file; }

  // Whether the image tiles when it is drawn beyond its edges.
  void setRepeating(bool repeating) { m_repeating = repeating; }
  bool isRepeating() const { return m_repeating; }

  // Hands over the file's pixels, decoded elsewhere, to spare the first draw that work.
  void setDecoded(Pixels pixels);
  void paste(const Pixels& piece, int x, int y);

  // For the renderer: the pixels, decoded now if need be. A file that cannot be decoded is reported and is
  // clear.
  const Pixels& pixels();
  // For the renderer: frees what can be decoded again.
  void dropDecoded();

  // Counts the pastes, and says which rows those after `revision` have touched.
  struct Rows {
    int first = 0;
    int end = 0;
  };
  std::size_t revision() const { return m_pastes.size(); }
  Rows rowsChangedSince(std::size_t revision) const;

 private:
  std::filesystem::path m_file;
  PixelSize m_size;
  PixelFormat m_format = PixelFormat::RGBA8888;
  bool m_repeating = false;
  std::optional<Pixels> m_pixels;
  std::vector<Rows> m_pastes;
};

// A counted reference: whoever holds one can go on drawing after the cache has let the texture go.
using TextureRef = std::shared_ptr<Texture>;

}  // namespace dusk
