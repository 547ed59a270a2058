#pragma once

#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/render/Shelves.h"
#include "engine/render/Texture.h"

namespace dusk {

// One texture with copies of the small images that are files of their own. A hero wears twenty of those, and
// each would take a draw call.
class SharedPage {
 public:
  // Where the image's upper left corner lies on the page. Nothing if it is to be drawn from its own texture.
  std::optional<Vec2> placeOf(Texture& image);
  Texture* texture() const { return m_page.get(); }

  // Between frames: a full page starts afresh once many of its images are no longer in use.
  void tidy();

 private:
  static constexpr PixelSize kSize{1024, 512};

  struct Copy {
    std::weak_ptr<Texture> source;
    std::optional<Vec2> place;
  };

  std::optional<Vec2> add(Texture& image);

  TextureRef m_page;
  Shelves m_shelves{kSize};
  bool m_full = false;
  std::unordered_map<const Texture*, Copy> m_copies;
  std::size_t m_added = 0;
};

}  // namespace dusk
