/*
 * Prepares the two faces of a card and turns them one after the other, each in half of the
 * duration. Both start their actions in the same call, so the delay on the front is what makes it
 * wait for the back.
 */
#include "ui/effects/OverturnWidget.h"

#include <utility>

#include "engine/action/Actions.h"

namespace dusk {

OverturnWidget::Turn OverturnWidget::prepare(ANGLE_TYPE_TAG angle, Widget& widget, Face face) {
  widget.setTag(face.tag);
  widget.setTouchEnabled(true);
  if (face.onTouch) widget.setTouchHandler(std::move(face.onTouch));
  if (!face.onDone) face.onDone = [] {};
  return {&widget, angle == ANGLE_TYPE_TAG::CENTER ? 90.f : 60.f, std::move(face.onDone)};
}

void OverturnWidget::setFront(ANGLE_TYPE_TAG angle, Widget& widget, Face face) {
  widget.setVisible(false);
  m_front = prepare(angle, widget, std::move(face));
}

void OverturnWidget::setBack(ANGLE_TYPE_TAG angle, Widget& widget, Face face) {
  m_back = prepare(angle, widget, std::move(face));
}

void OverturnWidget::openCard() {
  // The exchange comes last, so a call made before both faces are set does not use up the single
  // turn.
  if (!m_front.widget || !m_back.widget || std::exchange(m_opened, true)) return;
  const Seconds half = m_duration / 2;
  m_back.widget->runAction(
      act::sequence(act::orbit(half, 0, m_back.degrees), act::hide(), act::call(m_back.onDone)));
  // At 60 degrees the front starts at 300 and turns by 60 to end at 360.
  m_front.widget->runAction(act::sequence(act::delay(half), act::show(),
                                          act::orbit(half, 360 - m_front.degrees, m_front.degrees),
                                          act::call(m_front.onDone)));
}

}  // namespace dusk
