/*
 * Lays out page dots as images inside a rich text and tags them 1, 2, 3 in the order of adding.
 * Choosing a page compares these tags with its number and swaps pictures; a number that no dot
 * carries leaves them all normal.
 */
#include "ui/text/PageIndexWidget.h"

#include <algorithm>

#include "engine/widget/ImageView.h"

namespace dusk {

Owned<PageIndexWidget> PageIndexWidget::createPageIndexWithNum(int count, int spaces) {
  return make<PageIndexWidget>(count, spaces,
                               Images{"Pic_pageIndexBg_common.png", "Pic_pageIndex_common.png"});
}

PageIndexWidget::PageIndexWidget(int count, int spaces, Images images)
    : m_images(std::move(images)), m_spacer(static_cast<std::size_t>(std::max(spaces, 0)), ' ') {
  for (int i = 0; i < count; ++i) addPageIndex();
  setPageIndexState(1);
}

void PageIndexWidget::addPageIndex() {
  // Blanks go between dots only, so three dots get two gaps.
  if (!m_dots.empty()) addText(m_spacer, {});
  m_dots.push_back(&addNode(make<ImageView>(m_images.normal)));
  m_dots.back()->setTag(static_cast<int>(m_dots.size()));
}

void PageIndexWidget::setPageIndexState(int page) {
  m_page = page;
  for (ImageView* dot : m_dots) dot->setImage(dot->tag() == page ? m_images.selected : m_images.normal);
}

}  // namespace dusk
