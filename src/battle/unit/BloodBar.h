#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace dusk {

// The small hit-point bar over a unit, anchored at the middle of its lower edge.
class BloodBar : public Sprite {
 public:
  BloodBar();

  // The bar glides there.
  void showPercent(double percent);
  double percent() const { return m_percent; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Picture m_fill;
  double m_percent = 100;
};

}  // namespace dusk
