#pragma once

#include <functional>

#include "screens/backpack/Wardrobe.h"

namespace dusk {

class BackpageInfoLayer;

// Opens the item popup beside a tapped cell and carries out what its buttons ask.
class ItemPopups {
 public:
  ItemPopups(Node& screen, HeroPanel& hero, Wardrobe& wardrobe)
      : m_screen(screen), m_hero(hero), m_wardrobe(wardrobe) {}

  void openForBag(const Widget& cell, PackId id);
  void openForSlot(const Widget& cell, PackId id);
  void close();

 private:
  using Deed = std::function<Wardrobe::Popup(const GoodsRecord&)>;

  BackpageInfoLayer& open();
  std::function<void()> buttonFor(PackId id, Deed deed);
  Wardrobe::Popup openBox(const GoodsRecord& box);

  Node& m_screen;
  HeroPanel& m_hero;
  Wardrobe& m_wardrobe;
  Handle<BackpageInfoLayer> m_curBackPageInfoLayer;
};

}  // namespace dusk
