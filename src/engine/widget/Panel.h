#pragma once

#include "engine/render/Picture.h"
#include "engine/widget/Widget.h"

namespace dusk {

// A container, which may paint a colour or an image behind its children and cut them off at its edges.
class Panel : public Widget {
 public:
  explicit Panel(Size size = {}) { setContentSize(size); }

  // The alpha counts; unlike the opacity it does not pass on to the children.
  void setFill(Color color) { m_fill = color; }
  Color fill() const { return m_fill; }
  void setBackgroundImage(std::string_view image);
  const Picture& background() const { return m_background; }
  void setClipping(bool clipping) { m_clipping = clipping; }

  bool clipsChildren() const override { return m_clipping; }
  void visit(Renderer& renderer, const DrawState& parent) override;

 protected:
  Owned<Widget> duplicate() const override;
  void copyPanelFrom(const Panel& other);
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Color m_fill = kBlack.withAlpha(0);
  Picture m_background;
  bool m_clipping = false;
};

}  // namespace dusk
