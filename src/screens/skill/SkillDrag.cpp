/*
 * Follows one pressed cell at a time: a press starts a timer, the timer lifts a copy, moves carry
 * the copy and the end of the touch drops it. putBack undoes whichever stage was reached, so it
 * opens each new press and closes each old one.
 */
#include "screens/skill/SkillDrag.h"

#include "core/global/Timers.h"
#include "engine/widget/PageView.h"

namespace dusk {
namespace {

constexpr Seconds kLongPress = 0.3;
constexpr float kLiftedScale = 1.1f;

}  // namespace

SkillDrag::SkillDrag(PageView& pages) : m_pages(&pages) {}

void SkillDrag::handle(Widget& cell, TouchEvent event, const OnDrop& onDrop) {
  if (event == TouchEvent::Began) {
    // Has to come before the timer is set, since it stops all actions of this node.
    putBack();
    m_pressed = &cell;
    performWithDelay(
        *this, [this] { lift(); }, kLongPress);
  } else if (m_pressed != &cell) {
    return;
  } else if (event == TouchEvent::Moved) {
    if (m_curMoveCell) m_curMoveCell->setPosition(worldToLocal(cell.touch().position));
  } else {
    // A press that ends off its cell counts as cancelled, so both ends are drops.
    const bool wasLifted = bool(m_curMoveCell);
    // wasLifted is read first, because this removes the copy. A press that ended before the lift
    // reports no drop.
    putBack();
    if (wasLifted) onDrop({cell.touch().position - cell.contentSize().center(), cell.contentSize()});
  }
}

void SkillDrag::lift() {
  if (!m_pressed) return;
  // Cloned while the cell still shows its icon; showCell hides the original's parts afterwards.
  Widget& copy = addChild(clone(*m_pressed));
  m_curMoveCell = &copy;
  copy.setName("dragged_Image");
  copy.setTouchEnabled(false);
  copy.setScale(kLiftedScale);
  copy.setPosition(worldToLocal(m_pressed->touch().position));
  for (const char* name : {"LvBg_Image", "skillSelect_Image", "skillDes_Text"}) {
    if (Widget* part = copy.find(name)) part->setVisible(false);
  }
  showCell(false);
  m_pages->setTouchEnabled(false);
}

void SkillDrag::putBack() {
  stopAllActions();
  if (m_curMoveCell) {
    m_curMoveCell->removeFromParent();
    if (m_pressed) showCell(true);
    m_pages->setTouchEnabled(true);
  }
  m_pressed.reset();
}

void SkillDrag::showCell(bool shown) const {
  for (const char* name : {"icon_Image", "Lv_Text", "skillSelect_Image"})
    m_pressed->get(name).setVisible(shown);
}

}  // namespace dusk
