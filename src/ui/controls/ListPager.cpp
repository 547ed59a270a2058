/*
 * Keeps one scroll position in percent, which both taps and the list's own scroll events update,
 * and derives the state of the two buttons from it.
 */
#include "ui/controls/ListPager.h"

#include <algorithm>

#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace dusk {
namespace {

constexpr float kStep = 50;
constexpr Seconds kStepTime = 0.3;

constexpr int kDimOpacity = 90;

// Arrows have no dim picture of their own, so a disabled one fades.
void enable(Button& button, bool enabled) {
  button.setTouchEnabled(enabled);
  button.setBright(enabled);
  button.setOpacity(enabled ? 255 : kDimOpacity);
}

}  // namespace

ListPager::ListPager(ScrollView& list, Button& back, Button& forward)
    : m_list(&list), m_back(&back), m_forward(&forward) {
  takeButtons();
  list.onScroll([this] {
    if (m_list) draw(m_list->scrollPercent());
  });
  draw(0);
}

void ListPager::takeButtons() {
  if (m_back) m_back->onTap([this] { step(-kStep); });
  if (m_forward) m_forward->onTap([this] { step(kStep); });
}

void ListPager::update() {
  // A list that fits its view has no scroll range, so its position counts as 0; draw then dims
  // both buttons.
  if (m_list) draw(m_list->maxScrollOffset() > 0 ? m_list->scrollPercent() : 0);
}

void ListPager::step(float percent) {
  // From 0, two steps forward reach 50 and 100; from 70 the sum of 120 is cut to 100. At an end
  // the goal equals the present position and nothing moves.
  const float goal = std::clamp(m_percent + percent, 0.f, 100.f);
  if (goal == m_percent || !m_list) return;
  m_list->scrollToPercent(goal, kStepTime);
  // The buttons take the state of the goal at once instead of waiting for the scroll of 0.3
  // seconds.
  draw(goal);
}

void ListPager::draw(float percent) {
  m_percent = std::clamp(percent, 0.f, 100.f);
  const bool scrolls = m_list && m_list->maxScrollOffset() > 0;
  if (m_back) enable(*m_back, scrolls && m_percent > 0);
  if (m_forward) enable(*m_forward, scrolls && m_percent < 100);
}

}  // namespace dusk
