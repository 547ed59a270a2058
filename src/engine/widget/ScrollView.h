#pragma once

#include "engine/base/Clock.h"
#include "engine/widget/Panel.h"

namespace dusk {

enum class Axis { Vertical, Horizontal };

struct ScrollBarStyle {
  bool autoHide = true;
  float width = 6;
  float margin = 4;  // From the right or bottom edge.
  Color color = Color::hex(0x9fb0cc);
};

// A window onto a longer `content()`, moved by dragging along one axis, with inertia and a bounce at the
// ends. A press on a widget inside it is cancelled once it turns into a drag. Offsets and percentages count
// from the top or the left.
class ScrollView : public Panel {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical);

  Widget& content() const { return *m_content; }
  // The length of the content along the axis; it is never shorter than the view.
  void setContentLength(float length);
  Axis axis() const { return m_axis; }

  float scrollOffset() const { return m_offset; }
  float maxScrollOffset() const;
  float scrollPercent() const;
  // Without a duration these jump.
  void scrollTo(float offset, Seconds duration = 0);
  void scrollToPercent(float percent, Seconds duration = 0);
  void scrollToStart(Seconds duration = 0) { scrollToPercent(0, duration); }
  void scrollToEnd(Seconds duration = 0) { scrollToPercent(100, duration); }
  // Called whenever the offset changes.
  void onScroll(std::function<void()> callback) { m_onScroll = std::move(callback); }

  void setScrollBarEnabled(bool enabled) { m_barEnabled = enabled; }
  void setScrollBarStyle(const ScrollBarStyle& style) { m_barStyle = style; }

  void visit(Renderer& renderer, const DrawState& parent) override;

 protected:
  Owned<Widget> duplicate() const override;
  void cloneChildrenInto(Widget& copy) const override;
  void copyScrollingFrom(const ScrollView& other);
  void onContentSizeChanged() override;
  void onFrame(Seconds time) override;
  void onPressWithin(const Touch& touch) override;

  // The finger has let go after dragging the content by `distance`, at `speed` units a second.
  virtual void onDragEnded(float distance, float speed);
  // A glide or a jump has come to rest.
  virtual void onSettled() {}
  float lengthOf(Size size) const { return m_axis == Axis::Vertical ? size.height : size.width; }
  float viewLength() const { return lengthOf(contentSize()); }

 private:
  struct Glide {
    float from;
    float to;
    Seconds duration;
    Seconds elapsed = 0;
  };

  void drag(const Touch& touch);
  bool startsDrag(const Touch& touch);
  void release(const Touch& touch);
  void setOffset(float offset);
  void drawBar(Renderer& renderer, const DrawState& state) const;

  Axis m_axis;
  Widget* m_content;
  float m_length = 0;
  float m_offset = 0;
  std::optional<Glide> m_glide;
  std::function<void()> m_onScroll;

  std::optional<int> m_finger;
  bool m_dragging = false;
  float m_dragged = 0;
  float m_draggedBefore = 0;  // At the previous frame.
  float m_speed = 0;

  bool m_barEnabled = true;
  ScrollBarStyle m_barStyle;
  Seconds m_barTimeLeft = 0;
};

}  // namespace dusk
