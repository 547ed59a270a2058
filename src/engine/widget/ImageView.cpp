/*
 * Shows one Picture and lets the widget take the image's size until another size is set. m_natural
 * says whether that still holds, and setImage resizes the widget only while it does.
 */
#include "engine/widget/ImageView.h"

#include <algorithm>

#include "engine/widget/Face.h"

namespace dusk {

ImageView::ImageView(std::string_view image) { setImage(image); }

void ImageView::setImage(std::string_view image) {
  // The new image comes first, because useNaturalSize reads its size.
  loadFace(m_picture, image);
  if (m_natural) useNaturalSize();
}

std::string ImageView::imageName() const { return faceName(m_picture); }

void ImageView::setFixedSize(Size size) {
  m_natural = false;
  setContentSize(size);
}

void ImageView::useNaturalSize() {
  m_natural = true;
  setContentSize(m_picture.size());
}

void ImageView::onContentSizeChanged() {
  // A size other than the image's ends the following of images, even if it was not set through
  // setFixedSize.
  if (contentSize() != m_picture.size()) m_natural = false;
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
  if (!m_picture.frame) return;
  Vec2 size = contentSize().extent();
  if (m_fit) {
    const Vec2 ratio = size / m_picture.size().extent();
    // The smaller ratio makes both sides fit: an image of 100 by 50 in a widget of 200 by 200 has
    // the ratios 2 and 4 and is drawn at 200 by 100.
    size = m_picture.size().extent() * std::min(ratio.x, ratio.y);
  }
  m_picture.draw(renderer, state, {contentSize().center() - size / 2.f, {size.x, size.y}}, shader().get());
}

void ImageView::copyImageFrom(const ImageView& other) {
  m_picture = other.m_picture;
  m_natural = other.m_natural;
  m_fit = other.m_fit;
}

Owned<Widget> ImageView::duplicate() const {
  auto copy = make<ImageView>();
  copy->copyImageFrom(*this);
  return copy;
}

}  // namespace dusk
