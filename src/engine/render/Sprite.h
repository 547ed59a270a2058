#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace dusk {

// Shows one image, anchored at its centre. It takes the size of each image that it is given, and stretches
// the image if its content size is changed afterwards.
class Sprite : public Node {
 public:
  Sprite();
  // A frame's or a file's name, as for `loadImage`.
  explicit Sprite(std::string_view image);
  explicit Sprite(FrameRef frame);

  void setImage(std::string_view image);
  void setFrame(FrameRef frame);
  const FrameRef& frame() const { return m_picture.frame; }

  void setFlippedX(bool flipped) { m_picture.flipX = flipped; }
  void setFlippedY(bool flipped) { m_picture.flipY = flipped; }
  void setBlend(Blend blend) { m_picture.blend = blend; }

  // Stretches it to `size` as a nine-slice, with the image's own borders unless others are given. From then
  // on a new image leaves the size alone.
  void setSliced(Size size, std::optional<Insets> borders = {});
  // Tiles the image, which must be a file of its own, over `size` from the top left.
  void setRepeating(Size size);

  const Picture& picture() const { return m_picture; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Picture m_picture;
};

}  // namespace dusk
