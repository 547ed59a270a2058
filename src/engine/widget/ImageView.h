#pragma once

#include "engine/render/Picture.h"
#include "engine/widget/Widget.h"

namespace dusk {

// Shows one image. It takes the size of each image until it is given a size of its own, which images are then
// stretched to, as nine-slices if they were baked as such.
class ImageView : public Widget {
 public:
  explicit ImageView(std::string_view image = {});

  // A frame's or a file's name; the empty name shows nothing.
  void setImage(std::string_view image);
  std::string imageName() const;
  const Picture& picture() const { return m_picture; }

  void setFixedSize(Size size);
  void useNaturalSize();
  // Keeps the image's proportions and centres it in the widget.
  void setFit(bool fit) { m_fit = fit; }
  void setFlippedX(bool flipped) { m_picture.flipX = flipped; }
  void setFlippedY(bool flipped) { m_picture.flipY = flipped; }
  void setBlend(Blend blend) { m_picture.blend = blend; }

 protected:
  Owned<Widget> duplicate() const override;
  void copyImageFrom(const ImageView& other);
  void onContentSizeChanged() override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Picture m_picture;
  bool m_natural = true;
  bool m_fit = false;
};

}  // namespace dusk
