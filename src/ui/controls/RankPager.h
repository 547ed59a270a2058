#pragma once

#include <functional>

#include "engine/base/Handle.h"

namespace dusk {

class Button;
class Text;

// The paging of the ranked lists: pages of a few rows over the rows loaded so far, and the next rows fetched
// from the server when the last loaded page is passed. The previous button is dimmed on page 1; the next
// button once the last page is short, or once the server had nothing more. It is a member of its screen.
class RankPager {
 public:
  struct Hooks {
    std::function<int()> loaded;         // how many rows are loaded
    std::function<void(int page)> draw;  // the rows of a page, from 1
    // Asks for the places `start` to `end`; `done` hears whether rows came, and is never called on an error.
    std::function<void(int start, int end, std::function<void(bool gotRows)> done)> fetch;
    std::function<void()> stopReveals;  // of the rows still to appear
    bool emptyIsLast = false;           // no rows at all dim next as well
  };

  RankPager(Button& previous, Button& next, Text& pageNumber, Hooks hooks, int perPage, int fetchSize);
  RankPager(const RankPager&) = delete;

  // Page 1 of what is loaded now, as after opening or changing the list.
  void restart();
  // Page 1 and its buttons, while the rows of a new list are still on their way.
  void rewind();
  int page() const { return m_page; }

  // Whether showing `nextPage` needs rows that are not loaded yet.
  static bool needsRows(int nextPage, int loaded, int perPage) { return (nextPage - 1) * perPage >= loaded; }

 private:
  void previous();
  void next();
  void turnTo(int page);
  void refreshButtons();
  void drawPage();

  Handle<Button> m_previous;
  Handle<Button> m_next;
  Handle<Text> m_pageNumber;
  Hooks m_hooks;
  int m_perPage;
  int m_fetchSize;
  int m_page = 1;
};

}  // namespace dusk
