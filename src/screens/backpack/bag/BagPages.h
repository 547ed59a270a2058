#pragma once

#include <map>

#include "rules/Ids.h"
#include "rules/tables/Kinds.h"
#include "ui/controls/PagedGrid.h"
#include "ui/controls/TabGroup.h"

namespace dusk {

// Draws a cell of a bag or of the sell panel from a pack id, kEmptySlot or kLockedSlot, which becomes its
// tag.
void drawBagCell(ImageView& cell, GoodsType kind, PackId content);

// The right side of the backpack: three tabs, each over the pages of one bag. A bag's pages are made when it
// is first shown, and again when it is shown after a change.
class BagPages {
 public:
  struct Callbacks {
    std::function<void(GoodsType kind)> onTab;
    std::function<void(GoodsType kind, Widget& cell, PackId content)> onCell;
  };

  BagPages(Widget& root, Callbacks callbacks);

  // Brings a bag to the front, at its first page.
  void show(GoodsType kind);
  void markChanged(GoodsType kind) { m_bags.at(kind).isStale = true; }
  // The two together, with the marks of full bags.
  void showChanged(GoodsType kind);
  void redraw(GoodsType kind, int position) { m_bags.at(kind).pages.redraw(position); }
  void updateOverImg() const;

  // Whether taps must wait for the bag's pages. Never for props, nor under a guide, which moves on with the
  // tap that it asked for.
  bool isFilling(GoodsType kind) const;
  void stop();

 private:
  struct Bag {
    Bag(Widget& root, PagedGrid::Spec spec, PagedGrid::Callbacks callbacks)
        : pages(root, std::move(spec), std::move(callbacks)) {}
    PagedGrid pages;
    bool isStale = true;
  };

  void updatePageIndex(int page) const;
  void guideThroughWeapons();

  Widget& m_root;
  Callbacks m_callbacks;
  TabGroup m_tabs;
  std::map<GoodsType, Bag> m_bags;
};

}  // namespace dusk
