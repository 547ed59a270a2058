#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/ClearMargins.h"
#include "engine/render/OpaqueBlocks.h"
#include "engine/render/PackedPixels.h"

namespace dusk {

// How a texture is stored on a device that is short of memory. A desktop keeps eight bits a channel.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

// Which pixels of an image are opaque, so that the renderer knows where it may draw without blending.
struct Opacity {
  bool whole = false;
  OpaqueBlocks blocks;  // of an image that is not opaque throughout

  static Opacity of(const Pixels& pixels);
};

// An image that can be drawn. It knows its size from the start, but its file is not decoded until a renderer
// asks for the pixels, so a game that is never drawn needs neither the time nor a graphics context.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // The order that the renderer stores textures in where the graphics driver lets it. Files are decoded
  // into it, and large images made in memory are best made in it, so that the main thread need not put
  // their channels in order as they upload.
  static constexpr ChannelOrder kStoredOrder = ChannelOrder::BlueFirst;

  Texture(std::filesystem::path file, PixelSize size, PixelFormat format);
  // A texture made in memory, which `paste` can change later. Once a renderer has it, only the renderer
  // keeps its pixels.
  explicit Texture(Pixels pixels, PixelFormat format = PixelFormat::RGBA8888);

  int width() const { return m_size.width; }
  int height() const { return m_size.height; }
  PixelFormat format() const { return m_format; }
  const std::filesystem::path& file() const { return m_file; }

  // Whether the image tiles when it is drawn beyond its edges.
  void setRepeating(bool repeating) { m_repeating = repeating; }
  bool isRepeating() const { return m_repeating; }
  // Whether the image is drawn as parts of an animated figure: in small pieces that overlap each other, and
  // blended. Many figures stand in one scene, and images of theirs that are larger than an icon may still
  // share a texture with the others.
  void setFigureImage(bool figure) { m_figureImage = figure; }
  bool isFigureImage() const { return m_figureImage; }

  // Decodes the file on another thread from now on, and finds there what the renderer asks of the pixels
  // besides (`clearMargins`, `takeOpacity`). The first draw takes the pixels, waiting if need be. Pixels that
  // were packed ahead are unpacked the same way.
  void decodeAhead();
  // The same, for a texture that may wait long before it is drawn: its pixels are kept packed until then,
  // beside what was found of them.
  void decodeAndPackAhead();
  // Valid while the file is decoded or packed ahead, and ready once that is done. Any thread may wait for it.
  const std::shared_future<void>& decoded() const { return m_decoded; }
  // The piece may keep its channels in either order.
  void paste(const Pixels& piece, int x, int y);

  // For the renderer: the pixels, decoded now if need be. A file that cannot be decoded is reported and is
  // clear.
  const Pixels& pixels();
  // For the renderer, once it has the pixels: frees them.
  void dropDecoded();
  // For the renderer: hands the pixels over, decoded now if need be, and keeps none.
  Pixels takePixels();
  // Where an image file shows nothing, known once it was decoded.
  const ClearMargins& clearMargins() const { return m_clearMargins; }
  // For the renderer, before it takes the pixels: which of them are opaque, worked out now unless that was
  // done where they were decoded.
  Opacity takeOpacity();

  // What was pasted into a texture made in memory after a renderer took its pixels.
  struct Piece {
    Pixels pixels;
    int x = 0;
    int y = 0;
  };
  // Counts the pastes.
  std::size_t revision() const { return m_revision; }
  // For the renderer: the pieces that it does not have yet.
  std::vector<Piece> takePieces() { return std::exchange(m_pieces, {}); }

 private:
  std::filesystem::path m_file;
  PixelSize m_size;
  PixelFormat m_format = PixelFormat::RGBA8888;
  bool m_repeating = false;
  bool m_figureImage = false;
  // What a decoding thread finds of the pixels besides them.
  struct Facts {
    ClearMargins clearMargins;
    Opacity opacity;

    static Facts of(const Pixels& pixels);
  };
  template <class Kept>
  struct Examined {
    Kept pixels;
    Facts facts;
  };
  void take(Pixels pixels, Facts facts);

  std::optional<Pixels> m_pixels;
  ClearMargins m_clearMargins;
  std::optional<Opacity> m_opacity;  // of m_pixels, if it was found with them
  std::future<Examined<Pixels>> m_decoding;
  std::future<Examined<PackedPixels>> m_packing;  // until it is unpacked or drawn
  bool m_delivered = false;  // a renderer has its pixels, so decoding ahead would be in vain
  std::shared_future<void> m_decoded;
  std::vector<Piece> m_pieces;
  std::size_t m_revision = 0;
};

// A counted reference: whoever holds one can go on drawing after the cache has let the texture go.
using TextureRef = std::shared_ptr<Texture>;

}  // namespace dusk
