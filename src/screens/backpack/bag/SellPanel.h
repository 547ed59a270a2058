#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "rules/Ids.h"
#include "rules/tables/Kinds.h"

namespace dusk {

class BagPages;
class Widget;

// The panel in which weapons or equipment are laid out to be sold or broken down, and the four buttons that
// open it. While it is open, a tap on goods in the bag picks them.
class SellPanel {
 public:
  // Whether a bag that gets its picks back comes to the front.
  enum class Bag { Show, Leave };

  SellPanel(Widget& root, BagPages& bags);
  SellPanel(const SellPanel&) = delete;

  bool isOpen() const { return m_curSellPanel.get() != nullptr; }
  void showPick(int entry, PackId goods) const;
  // Gives the picks back.
  void close(Bag bag = Bag::Show);
  // For the screen's way out.
  void hide() const;

 private:
  enum class Purpose { Sell, BreakDown };

  void wireButtons(GoodsType kind, const std::string& sellButton, const std::string& breakButton);
  void open(GoodsType kind, Purpose purpose);
  void awaitGuide(Widget& confirm) const;
  void confirm(Purpose purpose);
  void sell(const std::vector<PackId>& picks);
  void breakDown(const std::vector<PackId>& picks);
  void showBagAfresh(GoodsType kind);

  Widget& m_root;
  BagPages& m_bags;
  Handle<Widget> m_curSellPanel;
  GoodsType m_kind = GoodsType::WEAPON;
};

}  // namespace dusk
