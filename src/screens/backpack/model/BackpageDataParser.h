#pragma once

#include <map>
#include <vector>

#include "rules/protocol/commands/Backpack.h"
#include "screens/backpack/model/BagGrid.h"
#include "ui/controls/PickList.h"

namespace dusk {

// What the bag model has its screen redraw.
class BagDelegate {
 public:
  virtual void updateUseWeapon() = 0;
  virtual void updateFashionCloth() = 0;
  virtual void updateMilPowerLabel() = 0;
  virtual void updateGoodsCellByPos(GoodsType kind, int position) = 0;
  virtual void updateSellCell(int entry, PackId goods) = 0;

 protected:
  ~BagDelegate() = default;
};

// The backpack's working copy of the bags and of the goods picked for sale. It turns the screen's decisions
// into edits of the player model and never talks to the server. The edits also work while no screen is open,
// for a reply that comes late. Those of an unknown hero or unknown goods do nothing.
class BackpageDataParser {
 public:
  // A piece of clothing that was put on, and the one that it displaced, if any.
  struct Change {
    PackId putOn{};
    PackId replaced{};
  };

  static BackpageDataParser& getInstance();
  // Forgets the bags, the picks and the delegate.
  void destoryInstance() { *this = {}; }
  void setDelegate(BagDelegate& screen) { m_delegate = &screen; }

  // --- The bags

  const BagGrid& grid(GoodsType kind) { return m_goodsInfo[kind]; }
  void parseGoodsInfo();
  void parseGoodsInfo(GoodsType kind) { m_goodsInfo[kind].read(kind); }
  void weaponMilPowerSort() { m_goodsInfo[GoodsType::WEAPON].sortByPower(); }
  void equipMilPowerSort() { m_goodsInfo[GoodsType::EQUIP].sortByPower(); }
  // Values every weapon anew, as what the heroes wear changes that, and orders both bags.
  void reCalWeaponMilPower();
  void openCells(GoodsType kind, int count);
  // The prop keeps its cell, even at a count of 0.
  void usePropByIdAndNum(PackId prop, int count);

  // --- What the heroes wear (BagWearing.cpp). Displaced goods take the bag cell of the new ones.

  void equipWeapon(int heroId, int slot, PackId weapon);
  void equipFashionCloth(int heroId, PackId piece);
  // For a weapon or clothing, worn or run out.
  void unEquipWeaponOrCloth(PackId goods);
  // Puts on the best that the bag has for each slot.
  std::vector<Change> onekeyEquipFashionCloty(int heroId);
  void undoChanges(int heroId, const std::vector<Change>& changes);
  void buyWeaponCellByPos(int heroId, int slot);

  // --- The picks of a sale or a break-down, of weapons or of equipment. Picked goods are out of their bag.

  const PickList& getSellListByType(GoodsType kind) { return picks(kind); }
  // With every entry taken, the first goes back to the bag.
  void setSellGoods(GoodsType kind, PackId goods);
  void removeSellGoods(GoodsType kind, int entry);
  // Picks white, green and blue goods, the weakest first.
  void setDefaultSellGoods(GoodsType kind);
  void resetWeaponAndEquipList();

 private:
  PickList& picks(GoodsType kind) { return kind == GoodsType::WEAPON ? m_sellWeaponList : m_sellEquipList; }
  void redrawCell(GoodsType kind, std::optional<int> position) const;
  void redrawHero(GoodsType kind) const;
  Change changeCloth(int heroId, PackId piece);

  std::map<GoodsType, BagGrid> m_goodsInfo;
  PickList m_sellWeaponList{kMostWeaponPicks};
  PickList m_sellEquipList{kMostEquipPicks};
  BagDelegate* m_delegate = nullptr;
};

}  // namespace dusk
