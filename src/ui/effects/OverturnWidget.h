#pragma once

#include "engine/widget/Widget.h"

namespace dusk {

// Turns a card over, once: its back turns away, and then its front turns in.
class OverturnWidget {
 public:
  // From where the card is seen: each face turns through 60 degrees from a side, and 90 from the centre.
  enum class ANGLE_TYPE_TAG { LEFT = 1, CENTER = 2, RIGHT = 3 };

  struct Face {
    Widget::TouchHandler onTouch;
    std::function<void()> onDone;  // when this face has turned
    int tag = 0;
  };

  explicit OverturnWidget(Seconds duration = 2) : m_duration(duration) {}

  // The front is hidden until its turn.
  void setFront(ANGLE_TYPE_TAG angle, Widget& widget, Face face);
  void setBack(ANGLE_TYPE_TAG angle, Widget& widget, Face face);
  // Does nothing unless both faces are set.
  void openCard();

  Widget* getFrontCard() const { return m_front.widget.get(); }
  Widget* getBackCard() const { return m_back.widget.get(); }

 private:
  struct Turn {
    Handle<Widget> widget;
    float degrees = 0;
    std::function<void()> onDone;
  };

  static Turn prepare(ANGLE_TYPE_TAG angle, Widget& widget, Face face);

  Seconds m_duration;
  Turn m_front;
  Turn m_back;
  bool m_opened = false;
};

}  // namespace dusk
