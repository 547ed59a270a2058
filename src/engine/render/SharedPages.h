#pragma once

#include "engine/render/SharedPage.h"

namespace dusk {

// The pages on which images that are files of their own are drawn together. Small ones, such as the clothes
// of a hero and the icons of a screen, share one page. The larger images of figures share another: each kind
// of monster in a crowd shows its sheet, and the crowd's pieces overlap, so that they would otherwise take a
// draw call each time the next one stands in front. That page is made when a figure first needs it, and the
// small images keep the room that they always had.
class SharedPages {
 public:
  struct Place {
    Texture* page = nullptr;
    Vec2 corner;  // of the image, on the page
  };
  // Nothing if the image is to be drawn from its own texture.
  std::optional<Place> placeOf(Texture& image);

  // Between frames (see SharedPage::tidy).
  void tidy();

 private:
  static constexpr int kLargestSmallSide = 192;
  // A common monster's sheet. Four of the usual size fill half of the figures' page; the sheets of bosses and
  // heroes are larger, and few of them stand in a scene.
  static constexpr int kLargestFigureSide = 512;

  SharedPage m_small{{1024, 512}};
  SharedPage m_figures{{1024, 1024}};
};

}  // namespace dusk
