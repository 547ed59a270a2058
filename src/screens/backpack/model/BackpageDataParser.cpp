/*
 * Each edit of goods changes the player model or a pick list first, then the matching BagGrid
 * cell, and asks the delegate for a redraw last, so the screen reads settled data. Cells pass
 * through redrawCell, which also drops a position that a grid search did not find.
 */
#include "screens/backpack/model/BackpageDataParser.h"

#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "player/PlayMgr.h"

namespace dusk {
namespace {

// Inclusive: goods of Quality 3 are still picked, those of 4 are not.
constexpr int kBestQualitySoldByDefault = 3;

}  // namespace

BackpageDataParser& BackpageDataParser::getInstance() { return gameContext().get<BackpageDataParser>(); }

void BackpageDataParser::parseGoodsInfo() {
  for (const GoodsType kind : {GoodsType::WEAPON, GoodsType::PROP, GoodsType::EQUIP}) parseGoodsInfo(kind);
}

// The powers must be new before the sorts run. The sorts move goods between cells, so a position
// taken before this call may no longer hold afterwards.
void BackpageDataParser::reCalWeaponMilPower() {
  PlayMgr::getInstance().calAllWeaponMilPower();
  weaponMilPowerSort();
  equipMilPowerSort();
}

void BackpageDataParser::openCells(GoodsType kind, int count) {
  Data::getInstance().buyBoxNum(kind, count);
  BagGrid& bag = m_goodsInfo[kind];
  bag.openMore(count);
  // With 20 cells open and a count of 5, openCount() is now 25, and the loop redraws 25 down to
  // 21.
  for (int i = 0; i < count; ++i) redrawCell(kind, bag.openCount() - i);
}

void BackpageDataParser::usePropByIdAndNum(PackId prop, int count) {
  const GoodsRecord* stack = PlayMgr::getInstance().getEquipIdData(prop);
  if (!stack || stack->Num < count) return;
  PlayMgr::getInstance().subPackNum(prop, count);
  // The grid holds ids and no counts, so only the drawing changes.
  redrawCell(GoodsType::PROP, grid(GoodsType::PROP).positionOf(prop));
}

void BackpageDataParser::setSellGoods(GoodsType kind, PackId goods) {
  const auto [entry, displaced] = picks(kind).add(goods);
  // What the list pushed out takes the very cell that the new pick leaves, so no other goods move.
  redrawCell(kind, m_goodsInfo[kind].replace(goods, displaced));
  if (m_delegate) m_delegate->updateSellCell(entry, goods);
}

void BackpageDataParser::removeSellGoods(GoodsType kind, int entry) {
  const PackId goods = picks(kind).remove(entry);
  if (!holdsGoods(goods)) return;
  // The goods go to the first empty cell, which need not be the one they came from.
  redrawCell(kind, m_goodsInfo[kind].replace(kEmptySlot, goods));
  if (m_delegate) m_delegate->updateSellCell(entry, kEmptySlot);
}

void BackpageDataParser::setDefaultSellGoods(GoodsType kind) {
  const PickList& list = picks(kind);
  // Walks from the back, where the sort puts the weakest. setSellGoods writes cells in place, so
  // positions stay valid, and `list` refers to the live picks, so the capacity test ends the loop
  // before a pick could push out an earlier one.
  for (int position = grid(kind).openCount(); position >= 1 && list.count() < list.capacity(); --position) {
    const GoodsRecord* goods = PlayMgr::getInstance().getEquipIdData(grid(kind).at(position));
    if (goods && goods->Quality <= kBestQualitySoldByDefault) setSellGoods(kind, goods->Id);
  }
}

void BackpageDataParser::resetWeaponAndEquipList() {
  m_sellWeaponList.clear();
  m_sellEquipList.clear();
}

void BackpageDataParser::redrawCell(GoodsType kind, std::optional<int> position) const {
  if (m_delegate && position) m_delegate->updateGoodsCellByPos(kind, *position);
}

void BackpageDataParser::redrawHero(GoodsType kind) const {
  if (!m_delegate) return;
  kind == GoodsType::WEAPON ? m_delegate->updateUseWeapon() : m_delegate->updateFashionCloth();
  m_delegate->updateMilPowerLabel();
}

}  // namespace dusk
