#pragma once

#include "engine/widget/ImageView.h"

namespace dusk {

// A thumb that a finger moves along a track, from 0 percent at its left end to 100 at its right.
class Slider : public ImageView {
 public:
  explicit Slider(std::string_view track = {}, std::string_view bar = {}, std::string_view thumb = {});

  float percent() const { return m_percent; }
  void setPercent(float percent);
  // Called when the finger lets go, wherever it is by then.
  void onRelease(std::function<void()> callback) { m_onRelease = std::move(callback); }

 protected:
  Owned<Widget> duplicate() const override;
  bool isUnder(Vec2 worldPoint) const override;
  void onPress(TouchEvent event) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Rect thumbArea() const;

  Picture m_bar;
  Picture m_thumb;
  float m_percent = 0;
  std::function<void()> m_onRelease;
};

}  // namespace dusk
