#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Shelves.h"
#include "engine/render/Texture.h"

namespace dusk {

// One texture with copies of images that are files of their own (see SharedPages for which). A hero wears
// twenty of those, and each would take a draw call.
class SharedPage {
 public:
  explicit SharedPage(PixelSize size) : m_size(size), m_shelves(size) {}

  // Where the image's upper left corner lies on the page. Nothing if it is to be drawn from its own texture.
  std::optional<Vec2> placeOf(Texture& image);
  Texture* texture() const { return m_page.get(); }

  // Between frames: forgets the images that are no longer in use, so that their room can be taken again.
  void tidy();

 private:
  // Images that found no room try again, this many a frame, since each that finds some is decoded.
  static constexpr int kRetriesPerFrame = 2;
  // A move costs its frame a few milliseconds. The images that a scene brings in at once arrive in one frame,
  // and a second move lets one that the first left no room for in at once, so that the frame after does not
  // pay for a move of its own.
  static constexpr int kMovesPerFrame = 2;

  struct Copy {
    std::weak_ptr<Texture> source;
    std::optional<Vec2> place;
    PixelSize size;  // with its border
  };

  std::optional<Vec2> add(Texture& image);
  // Counts the room of the images that have gone as freeable, however long ago the last frame was drawn.
  void forgetGone();
  // Whether the images in use, with one of that size, fill so little of the page that packing them again,
  // tallest first, makes whole the room that their coming in any order has left in pieces.
  bool roomIsScattered(PixelSize size) const;
  // Moves the copies in use onto a new page, which leaves out those that are not, and makes room there for
  // an image of the arriving size, whose corner it returns. Their pixels come from the old page, so nothing
  // is decoded again. The old page lives to the end of the frame, as shapes drawn earlier in it still use it.
  std::optional<glm::ivec2> compact(PixelSize arriving);

  PixelSize m_size;
  TextureRef m_page;
  // What the page holds. The page gives its pixels to the renderer, and compacting needs them.
  Pixels m_kept;
  std::vector<TextureRef> m_retired;  // the pages moved from in this frame
  Shelves m_shelves;
  std::unordered_map<const Texture*, Copy> m_copies;
  long m_freeable = 0;  // pixels of copies that are no longer in use
  int m_movesThisFrame = 0;
  bool m_packedTight = false;  // the last move left out an image, and none has gone since
  int m_retries = kRetriesPerFrame;
};

}  // namespace dusk
