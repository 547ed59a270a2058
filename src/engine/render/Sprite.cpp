/*
 * Feeds one picture with a frame and keeps the node's content size in step with it: a new frame
 * sets the size until the picture has a slice, and drawing fills whatever the size then is.
 */
#include "engine/render/Sprite.h"

#include "engine/render/FrameCache.h"

namespace dusk {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(std::string_view image) : Sprite(loadImage(image)) {}

Sprite::Sprite(FrameRef frame) : Sprite() { setFrame(std::move(frame)); }

void Sprite::setImage(std::string_view image) { setFrame(loadImage(image)); }

void Sprite::setFrame(FrameRef frame) {
  m_picture.frame = std::move(frame);
  if (!m_picture.slice) setContentSize(m_picture.size());
}

void Sprite::setSliced(Size size, std::optional<Insets> borders) {
  m_picture.slice = borders.value_or(m_picture.naturalSlice());
  setContentSize(size);
}

void Sprite::setRepeating(Size size) {
  if (const FrameRef& image = frame()) {
    // The flag belongs to the texture, so every frame of it is affected. The new frame's rectangle
    // may be larger than the texture, which is what makes it tile.
    image->texture->setRepeating(true);
    setFrame(
        std::make_shared<SpriteFrame>(SpriteFrame{image->name, image->texture, Rect({0, 0}, size), size}));
  }
  // Needed where `setFrame` leaves the size alone, as for a sliced picture, or was not called for
  // want of an image.
  setContentSize(size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  m_picture.draw(renderer, state, {Vec2{0, 0}, contentSize()}, shader().get());
}

}  // namespace dusk
