#pragma once

#include <functional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Handle.h"

namespace dusk {

class ImageView;
class Node;
class PageIndexWidget;
class PageView;
class Widget;

// Fills a page view with copies of a page of cells, spread over time so that no frame stalls. Pages count
// from 1, and so do the positions of cells, through all the pages. It is a member of the view's screen.
class PagedGrid {
 public:
  struct Spec {
    std::string view;       // names in the layout
    std::string pageModel;  //
    std::string cellName;   // "skillCell{}_Image"
    int cellsPerPage = 0;
    // With both at 0 a fill is done at once.
    Seconds pageDelay = 0;
    Seconds cellDelay = 0;
    std::string dotsHost;  // a widget in whose middle the page dots stand; empty for none
    int dotSpaces = 3;
    bool shortTurns = true;  // a drag of 100 turns the page; else the view's own distance
  };

  struct Callbacks {
    // Draws a new cell, or one that it has drawn before.
    std::function<void(ImageView& cell, int position)> draw;
    // Optional: without it `draw` may set touch handlers of its own.
    std::function<void(ImageView& cell, int position)> onTap;
    // Optional: another page has come to the front.
    std::function<void(int page)> onPage;
  };

  PagedGrid(Widget& root, Spec spec, Callbacks callbacks);
  PagedGrid(const PagedGrid&) = delete;

  // The pages that so many cells need; at least one.
  int pagesFor(int cells) const;
  // Replaces the pages, and any fill that is still running, and goes to the first.
  void fill(int pageCount);
  // Adds one page at once.
  void addPage();
  bool isFilling() const { return m_cellsToDraw > 0; }
  // Leaves a running fill unfinished.
  void stop();

  // Null while the cell's page has not been made.
  ImageView* cellAt(int position) const;
  void redraw(int position);
  void showFirstPage();
  PageView& view() const { return *m_view; }

 private:
  void makePage();
  void reportPage(int page);

  Spec m_spec;
  Callbacks m_callbacks;
  Handle<PageView> m_view;
  Handle<Widget> m_pageModel;
  Handle<Widget> m_dotsHost;
  Handle<PageIndexWidget> m_dots;
  int m_cellsToDraw = 0;
};

}  // namespace dusk
