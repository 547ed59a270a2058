#pragma once

#include "rules/ItemKinds.h"
#include "ui/screen/RequestShield.h"

namespace dusk {

class BagPages;
class FeatureScreen;
class HeroPanel;
struct GoodsRecord;

// Whether the backpack lies over a battle, where nothing may be put on or taken off.
bool isBattleBackpack();

// Changes what the hero on show wears: it checks, sends the command and shows the outcome.
class Wardrobe {
 public:
  // What becomes of the popup whose button asked.
  enum class Popup { Stays, Closes };

  Wardrobe(FeatureScreen& screen, HeroPanel& hero, BagPages& bags);

  Popup putOn(const GoodsRecord& goods);
  Popup takeOff(const GoodsRecord& goods);
  // One-key wear. It shows at once, and is undone if the server refuses.
  void wearBestClothes();

 private:
  void putOnWeapon(PackId weapon);
  void putOnCloth(PackId piece, EQUIP_TYPE slot);
  void showBag(GoodsType kind);

  FeatureScreen& m_screen;
  HeroPanel& m_hero;
  BagPages& m_bags;
  RequestShield m_shield;
};

}  // namespace dusk
