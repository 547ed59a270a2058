/*
 * Keeps items in order and lines them up along the axis of a scroll view. m_items holds handles in
 * list order, and items() leaves out those that are gone or have moved to another parent. refresh
 * measures the slots, sets the content's length and places the items; the setters and changes of
 * the list call it at once, while onFrame calls it when the slot lengths differ from those in
 * m_slots.
 */
#include "engine/widget/ListView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dusk {
namespace {

// Unlike the bounding box, this does not depend on the position or the rotation.
Size scaledSize(const Node& item) {
  return {item.contentSize().width * std::abs(item.scaleX()),
          item.contentSize().height * std::abs(item.scaleY())};
}

}  // namespace

// Items can be destroyed or moved elsewhere without the list being told, so each handle is checked
// on every call.
std::vector<Node*> ListView::items() const {
  std::vector<Node*> alive;
  for (const auto& item : m_items)
    if (item && item->parent() == &content()) alive.push_back(item.get());
  return alive;
}

Node* ListView::itemAt(int index) const {
  const auto all = items();
  return index >= 0 && index < std::ssize(all) ? all[static_cast<std::size_t>(index)] : nullptr;
}

void ListView::enlist(Node& item, int index) {
  // Stale entries go first, so that the index counts the same items as itemAt does. The item's own
  // old entry goes too, so it is never listed twice.
  std::erase_if(m_items,
                [&](const auto& each) { return !each || each == &item || each->parent() != &content(); });
  // An index out of range puts the item at the nearer end.
  m_items.emplace(m_items.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(m_items)), &item);
  refresh();
}

void ListView::removeItem(int index) {
  if (Node* item = itemAt(index)) item->removeFromParent();
  refresh();
}

void ListView::removeAllItems() {
  content().removeAllChildren();
  onEmptied();
  refresh();
}

void ListView::setItemGap(float gap) {
  m_gap = gap;
  refresh();
}

void ListView::setItemAlignment(float alignment) {
  m_alignment = alignment;
  refresh();
}

float ListView::slotLength(const Node& item) const { return lengthOf(item.contentSize()); }

std::vector<float> ListView::slotLengths() const {
  std::vector<float> lengths;
  for (const Node* item : items()) lengths.push_back(slotLength(*item));
  return lengths;
}

void ListView::refresh() {
  m_slots = slotLengths();
  // There is one gap fewer than there are items: three slots of 50 with a gap of 10 make 170.
  const float gaps = m_slots.empty() ? 0 : m_gap * static_cast<float>(m_slots.size() - 1);
  setContentLength(std::accumulate(m_slots.begin(), m_slots.end(), gaps));

  // Read after setContentLength, since that may change the content's size.
  const Size room = content().contentSize();
  float start = 0;
  for (Node* item : items()) {
    const Vec2 size = item->contentSize().extent();
    const float middle = start + slotLength(*item) / 2;
    // The item's centre across the axis. In a room of 200, an item of 100 has it at 50, 100 or 150
    // for the alignments 0, 0.5 and 1.
    const Vec2 across = (room.extent() - size) * m_alignment + size / 2.f;
    const Vec2 centre =
        axis() == Axis::Vertical ? Vec2{across.x, room.height - middle} : Vec2{middle, across.y};
    // A position refers to the item's anchor, so the centre is shifted by the anchor's distance
    // from the middle. That distance grows with the item's scale, hence the scaled size.
    item->setPosition(centre + (item->anchor() - 0.5f) * scaledSize(*item).extent());
    start += slotLength(*item) + m_gap;
  }
}

void ListView::scrollToItem(int index, float place, Seconds duration) {
  // Sizes may have changed since the last frame, and the sums below need current slots.
  refresh();
  if (m_slots.empty()) return;
  const auto slot = m_slots.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(m_slots) - 1);
  const float start =
      std::accumulate(m_slots.begin(), slot, m_gap * static_cast<float>(slot - m_slots.begin()));
  // The free room beside the slot is shared out by the place: a view of 300 and a slot of 100 that
  // starts at 400 scroll to 400 - 200 * 0.5 = 300 for the middle.
  scrollTo(start - (viewLength() - *slot) * place, duration);
}

void ListView::onContentSizeChanged() { refresh(); }

void ListView::onFrame(Seconds time) {
  // Done before the base class's step, so that scrolling works with the current content length.
  if (slotLengths() != m_slots) refresh();
  ScrollView::onFrame(time);
}

Owned<Widget> ListView::duplicate() const {
  auto copy = make<ListView>(axis());
  copy->copyScrollingFrom(*this);
  copy->m_gap = m_gap;
  copy->m_alignment = m_alignment;
  return copy;
}

// Going through pushBack enlists the clones in the copy in the same order. Items that are not
// widgets are left out. The cast needs the copy to be a ListView, so a subclass's duplicate must
// return one.
void ListView::cloneChildrenInto(Widget& copy) const {
  for (const Node* item : items()) {
    if (const auto* widget = dynamic_cast<const Widget*>(item))
      static_cast<ListView&>(copy).pushBack(widget->cloneWidget());
  }
}

}  // namespace dusk
