#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace dusk {

// Shows a sector of an image, from twelve o'clock clockwise, as a cooldown ring does. Anchored at its centre.
class RadialProgress : public Node {
 public:
  explicit RadialProgress(std::string_view image);

  // From 0 (nothing, as at first) to 100.
  float percentage() const { return m_percentage; }
  void setPercentage(float percentage);
  // Makes the sector grow anticlockwise.
  void setReversed(bool reversed) { m_reversed = reversed; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  FrameRef m_frame;
  float m_percentage = 0;
  bool m_reversed = false;
};

}  // namespace dusk
