#pragma once

#include "engine/text/TextBlock.h"
#include "engine/text/TextSource.h"
#include "engine/widget/ImageView.h"

namespace dusk {

// An image with a title that takes touches from the start. While pressed it shows its pressed image, if it
// has one, and zooms with its children; when not bright it shows its dim image, or else is darkened.
class Button : public ImageView, public TextSource {
 public:
  explicit Button(std::string_view image = {}, std::string_view pressedImage = {});

  void setPressedImage(std::string_view image);
  void setDimImage(std::string_view image);
  // What is added to the scale while pressed: -0.05 unless set.
  void setZoomScale(float zoom) { m_zoom = zoom; }
  // Enabled and bright, or neither.
  void setAvailable(bool available);

  const std::string& title() const { return m_title.text(); }
  void setTitle(std::string_view title) { m_title.setText(title); }
  const TextStyle& titleStyle() const { return m_title.style(); }
  void setTitleStyle(const TextStyle& style) { m_title.setStyle(style); }
  void setTitleColor(Color color);
  std::string shownText() const override { return title(); }

  void visit(Renderer& renderer, const DrawState& parent) override;

 protected:
  Owned<Widget> duplicate() const override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void drawTitle(Renderer& renderer, const DrawState& state) const;

  Picture m_pressed;
  Picture m_dim;
  TextBlock m_title;
  float m_zoom = -0.05f;
};

}  // namespace dusk
