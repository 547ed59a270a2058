/*
 * Builds pages by cloning a hidden model page. A fill schedules the making of pages on the view,
 * each page schedules the drawing of its own cells, and each cell is drawn through redraw. A count
 * of cells still to draw tells whether a fill is running, so stop resets it along with the timers.
 * Turns of the view, fills and jumps to the first page all report through reportPage, which keeps
 * the dots and the callback in step.
 */
#include "ui/controls/PagedGrid.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/global/Timers.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/PageView.h"
#include "ui/text/PageIndexWidget.h"

namespace dusk {
namespace {

constexpr float kTurnThreshold = 100;

void runStep(Node& owner, int step, Seconds spacing, std::function<void()> work) {
  // Without spacing the work runs before this returns, so a fill with both delays at 0 is complete
  // when fill returns.
  if (spacing > 0) {
    performWithDelay(owner, std::move(work), step * spacing);
  } else {
    work();
  }
}

}  // namespace

PagedGrid::PagedGrid(Widget& root, Spec spec, Callbacks callbacks)
    : m_spec(std::move(spec)),
      m_callbacks(std::move(callbacks)),
      m_view(&root.get<PageView>(m_spec.view)),
      m_pageModel(&root.get(m_spec.pageModel)),
      m_dotsHost(m_spec.dotsHost.empty() ? nullptr : &root.get(m_spec.dotsHost)) {
  m_pageModel->setVisible(false);
  if (m_spec.shortTurns) m_view->setTurnThreshold(kTurnThreshold);
  m_view->onTurn([this](int index) { reportPage(index + 1); });
}

int PagedGrid::pagesFor(int cells) const {
  // Rounds up: 9 cells at 8 a page give (9 + 7) / 8 = 2, while 0 cells give 0, which is raised to
  // 1.
  return std::max(1, (cells + m_spec.cellsPerPage - 1) / m_spec.cellsPerPage);
}

void PagedGrid::fill(int pageCount) {
  stop();
  m_view->removeAllItems();
  if (m_dots) m_dots->removeFromParent();
  if (m_dotsHost) {
    m_dots = &m_dotsHost->addChild(PageIndexWidget::createPageIndexWithNum(pageCount, m_spec.dotSpaces));
    m_dots->setPosition(m_dotsHost->contentSize().center());
  }
  // This is set before the loop because, without delays, the cells already count it down while the
  // loop runs.
  m_cellsToDraw = pageCount * m_spec.cellsPerPage;
  for (int page = 0; page < pageCount; ++page)
    runStep(*m_view, page, m_spec.pageDelay, [this] { makePage(); });
  reportPage(1);
}

void PagedGrid::addPage() {
  m_cellsToDraw += m_spec.cellsPerPage;
  makePage();
  if (m_dots) m_dots->addPageIndex();
}

void PagedGrid::makePage() {
  // Counted before the new page joins the view: with two pages of 8 this is 16, and the new cells
  // take positions 17 to 24.
  const int cellsBefore = m_view->itemCount() * m_spec.cellsPerPage;
  Widget& page = m_view->pushBack(clone(*m_pageModel));
  for (int i = 0; i < m_spec.cellsPerPage; ++i) {
    runStep(page, i, m_spec.cellDelay, [this, position = cellsBefore + i + 1] {
      --m_cellsToDraw;
      redraw(position);
    });
  }
}

void PagedGrid::stop() {
  m_view->stopAllActions();
  // The steps that make pages run on the view and those that draw cells run on the pages, so both
  // have to be stopped.
  for (Node* page : m_view->items()) page->stopAllActions();
  m_cellsToDraw = 0;
}

ImageView* PagedGrid::cellAt(int position) const {
  // The check on position matters because -1 / 8 is 0 in C++, so position 0 would find the first
  // page. At 8 cells a page, position 17 is cell 1 of the page with index 2.
  Widget* page = position > 0 ? m_view->item((position - 1) / m_spec.cellsPerPage) : nullptr;
  if (!page) return nullptr;
  return &page->get<ImageView>(
      fmt::format(fmt::runtime(m_spec.cellName), (position - 1) % m_spec.cellsPerPage + 1));
}

void PagedGrid::redraw(int position) {
  ImageView* cell = cellAt(position);
  if (!cell) return;
  if (m_callbacks.onTap) cell->onTap([this, cell, position] { m_callbacks.onTap(*cell, position); });
  m_callbacks.draw(*cell, position);
}

void PagedGrid::showFirstPage() {
  if (m_view->itemCount() > 0) m_view->scrollToPage(0);
  reportPage(1);
}

void PagedGrid::reportPage(int page) {
  if (m_dots) m_dots->setPageIndexState(page);
  if (m_callbacks.onPage) m_callbacks.onPage(page);
}

}  // namespace dusk
