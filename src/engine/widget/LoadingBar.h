#pragma once

#include "engine/widget/ImageView.h"

namespace dusk {

// Shows so many percent of its image, from the left or, reversed, from the right.
class LoadingBar : public ImageView {
 public:
  explicit LoadingBar(std::string_view image = {}, float percent = 100);

  float percent() const { return m_percent; }
  // Clamped to 0..100; not a number counts as 0.
  void setPercent(double percent);
  void setReversed(bool reversed) { m_reversed = reversed; }

 protected:
  Owned<Widget> duplicate() const override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  float m_percent = 100;
  bool m_reversed = false;
};

}  // namespace dusk
