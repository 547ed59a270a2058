/*
 * Turns pages over rows that it reaches only through its hooks. When the next page needs rows that
 * are not loaded, next fetches them first and turns only if some came; otherwise it turns at once.
 */
#include "ui/controls/RankPager.h"

#include <string>

#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace dusk {

RankPager::RankPager(Button& previous, Button& next, Text& pageNumber, Hooks hooks, int perPage,
                     int fetchSize)
    : m_previous(&previous),
      m_next(&next),
      m_pageNumber(&pageNumber),
      m_hooks(std::move(hooks)),
      m_perPage(perPage),
      m_fetchSize(fetchSize) {
  // The parameters hide the methods of the same names, so the calls need this->.
  previous.onTap([this] { this->previous(); });
  next.onTap([this] { this->next(); });
}

void RankPager::restart() { turnTo(1); }

void RankPager::rewind() {
  if (m_hooks.stopReveals) m_hooks.stopReveals();
  m_page = 1;
  refreshButtons();
}

void RankPager::previous() {
  if (m_page <= 1) return;
  turnTo(m_page - 1);
}

void RankPager::next() {
  const int loaded = m_hooks.loaded();
  // With 5 rows a page and 10 loaded, page 3 needs rows, as 2 * 5 >= 10, and the fetch starts at
  // place 11. With 12 loaded it turns straight away.
  if (!needsRows(m_page + 1, loaded, m_perPage)) return turnTo(m_page + 1);
  m_hooks.fetch(loaded + 1, loaded + m_fetchSize, [this](bool gotRows) {
    if (gotRows) return turnTo(m_page + 1);
    if (m_next) m_next->setAvailable(false);
  });
}

// The buttons are refreshed before the draw, which may dim next once it knows the page is the last one.
void RankPager::turnTo(int page) {
  if (m_hooks.stopReveals) m_hooks.stopReveals();
  m_page = page;
  refreshButtons();
  drawPage();
}

void RankPager::refreshButtons() {
  if (m_previous) m_previous->setAvailable(m_page > 1);
  if (m_next) m_next->setAvailable(true);
  if (m_pageNumber) m_pageNumber->setText(std::to_string(m_page));
}

void RankPager::drawPage() {
  m_hooks.draw(m_page);
  const int loaded = m_hooks.loaded();
  // A full last page does not prove that the list ends: 10 rows at 5 a page leave next enabled on
  // page 2, and the answer to a fetch decides. With 12 rows it is dimmed on page 3.
  const bool lastShort = loaded % m_perPage != 0 || (loaded == 0 && m_hooks.emptyIsLast);
  if (m_page * m_perPage >= loaded && lastShort && m_next) m_next->setAvailable(false);
}

}  // namespace dusk
