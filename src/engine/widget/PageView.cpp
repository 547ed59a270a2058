/*
 * Turns the end of a drag into a move of at most one page. Moves go through goTo, which clamps the
 * page before it scrolls, and the end of the scroll comes back through onSettled.
 */
#include "engine/widget/PageView.h"

#include <algorithm>
#include <cmath>

namespace dusk {
namespace {

constexpr Seconds kTurnTime = 0.25;
constexpr float kFlickSpeed = 900;

}  // namespace

PageView::PageView() : ListView(Axis::Horizontal) { setScrollBarEnabled(false); }

int PageView::currentPage() const { return std::clamp(m_page, 0, std::max(itemCount() - 1, 0)); }

void PageView::scrollToPage(int index) { goTo(index, kTurnTime); }

void PageView::jumpToPage(int index) { goTo(index, 0); }

void PageView::goTo(int index, Seconds duration) {
  m_page = index;
  m_page = currentPage();
  scrollToItem(m_page, 0, duration);
}

void PageView::onDragEnded(float distance, float speed) {
  // A threshold that has been set rules out flicks. Without one, at a view length of 400, a drag
  // of 200 turns the page, as does a shorter one at 900 units a second in its own direction.
  const bool isFar = std::abs(distance) >= m_threshold.value_or(viewLength() / 2);
  const bool isFlick = !m_threshold && std::abs(speed) >= kFlickSpeed && speed * distance > 0;
  scrollToPage(currentPage() + (isFar || isFlick ? (distance > 0 ? 1 : -1) : 0));
}

void PageView::onSettled() {
  if (const auto callback = m_onTurn) callback(currentPage());
}

Owned<Widget> PageView::duplicate() const {
  auto copy = make<PageView>();
  copy->copyScrollingFrom(*this);
  copy->m_threshold = m_threshold;
  return copy;
}

}  // namespace dusk
