#pragma once

#include "engine/widget/ImageView.h"

namespace dusk {

// A box whose mark a tap turns on and off.
class CheckBox : public ImageView {
 public:
  explicit CheckBox(std::string_view box = {}, std::string_view mark = {});

  bool isSelected() const { return m_selected; }
  // Does not call the callback: only a tap does.
  void setSelected(bool selected) { m_selected = selected; }
  void onToggle(std::function<void(bool selected)> callback) { m_onToggle = std::move(callback); }

 protected:
  Owned<Widget> duplicate() const override;
  void onPress(TouchEvent event) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Picture m_mark;
  bool m_selected = false;
  std::function<void(bool)> m_onToggle;
};

}  // namespace dusk
