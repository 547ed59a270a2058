#pragma once

#include "engine/widget/RichText.h"

namespace dusk {

class ImageView;

// The row of dots under a page view, anchored at its centre. Unlike the view's, its pages count from 1.
class PageIndexWidget : public RichText {
 public:
  struct Images {
    std::string normal;
    std::string selected;
  };

  // `spaces` is the gap between two dots, in blanks.
  static Owned<PageIndexWidget> createPageIndexWithNum(int count, int spaces = 2);
  PageIndexWidget(int count, int spaces, Images images);

  void setPageIndexState(int page);
  void addPageIndex();
  int getCurPageIndex() const { return m_page; }

 private:
  Images m_images;
  std::string m_spacer;
  std::vector<ImageView*> m_dots;
  int m_page = 1;
};

}  // namespace dusk
