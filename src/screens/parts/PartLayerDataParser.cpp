/*
 * Works out which weapons and part stacks the parts screen lists, and carries replies into
 * PlayMgr's records. The lists hold ids alone, so counts, levels and slots are looked up in
 * PlayMgr when needed. Changes run in one order: the record first, then the delegate call, because
 * the screen draws from the record. A stack that comes back goes through placeReturnedStack,
 * whether it was removed, replaced or compounded, and that keeps positions in m_partArray steady.
 */
#include "screens/parts/PartLayerDataParser.h"

#include <algorithm>

#include "core/state/Tables.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/WorkshopCosts.h"
#include "screens/parts/PartLayerHelper.h"
#include "ui/cells/GoodsOrder.h"

namespace dusk {
namespace {

const GoodsRecord* findGoods(PackId id) { return PlayMgr::getInstance().getEquipIdData(id); }

bool holdsParts(PackId stack) { return PartLayerHelper::findStack(stack) != nullptr; }

}  // namespace

// Weapons from the heroes' useWeaponInfo come first in hero order, and the bag's weapons follow,
// sorted among themselves. The test for fitted parts stands before isInBag, so a weapon outside
// the bag counts towards the answer too.
bool PartLayerDataParser::parserWeaponArray() {
  m_weaponArray.clear();
  PlayMgr& player = PlayMgr::getInstance();
  for (const auto& [id, hero] : player.getHeroData()) {
    for (const PackId weapon : hero.useWeaponInfo) {
      if (holdsGoods(weapon)) m_weaponArray.push_back(weapon);
    }
  }
  std::vector<PackId> bag;
  bool hasParts = false;
  for (const auto& [id, goods] : player.getPack()) {
    if (!goods.isWeapon()) continue;
    hasParts = hasParts || !goods.Part.empty();
    if (goods.isInBag()) bag.push_back(id);
  }
  GoodsOrder::sortStrongestFirst(bag);
  m_weaponArray.insert(m_weaponArray.end(), bag.begin(), bag.end());
  return hasParts;
}

// Orders by level from the highest, then by SubType from the lowest, and ties keep the pack's
// order. Rebuilding drops emptied stacks, so positions handed out before this call no longer hold.
bool PartLayerDataParser::parserPartArray() {
  std::vector<const GoodsRecord*> stacks;
  for (const auto& [id, goods] : PlayMgr::getInstance().getPack()) {
    if (goods.Type == GoodsType::COMPONENT && goods.Num > 0) stacks.push_back(&goods);
  }
  std::ranges::stable_sort(stacks, [](const GoodsRecord* a, const GoodsRecord* b) {
    return a->Level != b->Level ? a->Level > b->Level : a->SubType < b->SubType;
  });
  m_partArray.clear();
  for (const GoodsRecord* stack : stacks) m_partArray.push_back(stack->Id);
  return !m_partArray.empty();
}

bool PartLayerDataParser::isPicked(PackId stack) const {
  return std::ranges::count(m_sellPartList.ids(), stack) > 0;
}

// A missing stack makes find return the end, so with five entries the answer is 6.
int PartLayerDataParser::positionOf(PackId stack) const {
  const auto place = std::ranges::find(m_partArray, stack);
  return static_cast<int>(place - m_partArray.begin()) + 1;
}

void PartLayerDataParser::redrawStack(PackId stack) {
  if (m_delegate) m_delegate->updatePartCellByPos(positionOf(stack), stack);
}

// A stack that has no position takes the first empty one, or a new one after the last.
void PartLayerDataParser::placeReturnedStack(const PackRow& row) {
  // The count is added before the search and the redraw, so the stack already holds its parts when
  // its cell is drawn.
  PlayMgr::getInstance().addPackNum(row);
  if (std::ranges::count(m_partArray, row.Id) > 0) return redrawStack(row.Id);
  // With entries A, B and C where B has run out, a returning D takes over B's place and is redrawn
  // at position 2.
  const auto gap = std::ranges::find_if(m_partArray, [](PackId id) { return !holdsParts(id); });
  if (gap != m_partArray.end()) {
    *gap = row.Id;
  } else {
    m_partArray.push_back(row.Id);
  }
  redrawStack(row.Id);
}

void PartLayerDataParser::weaponAssemblePart(PackId weaponId, PackId partId,
                                             const std::optional<PackRow>& returned, bool quiet) {
  const GoodsRecord* weapon = findGoods(weaponId);
  const GoodsRecord* part = findGoods(partId);
  if (!weapon || !part) return;
  const auto slot = static_cast<COMPONENT_TYPE>(part->SubType);
  // The item and the part fitted so far are read before assembleWeaponPart changes the model; the
  // lines after it need the earlier state.
  const ItemId item = part->ItemId;
  const ItemId fitted = weapon->partIn(slot);
  // The same part is fitted already.
  if (returned && fitted == item) return;
  PlayMgr::getInstance().assembleWeaponPart(weaponId, slot, partId);
  redrawStack(partId);
  if (returned && fitted > ItemId{}) placeReturnedStack(*returned);
  if (m_delegate) m_delegate->updateAssemblePartCellByPos(slot, item, quiet);
}

// The row is added first because the slot comes from the stack's own record, which may not be
// there until the parts are back.
void PartLayerDataParser::weaponUnassemblePart(PackId weaponId, const PackRow& returned) {
  placeReturnedStack(returned);
  const GoodsRecord* stack = findGoods(returned.Id);
  if (!stack) return;
  const auto slot = static_cast<COMPONENT_TYPE>(stack->SubType);
  PlayMgr::getInstance().unAssembleWeaponPart(weaponId, slot);
  if (m_delegate) m_delegate->updateAssemblePartCellByPos(slot, {}, false);
}

void PartLayerDataParser::weaponAssembleAllPart(PackId weapon, const std::vector<PackId>& parts,
                                                const std::vector<PackRow>& returned) {
  // Removals go first, so the slots are free when the new parts are fitted without a `returned`
  // row. With three parts, the first two are quiet and the third is not, so the screen looks for a
  // power rise once, at the end.
  for (const PackRow& row : returned) weaponUnassemblePart(weapon, row);
  for (std::size_t i = 0; i < parts.size(); ++i)
    weaponAssemblePart(weapon, parts[i], {}, i + 1 < parts.size());
}

void PartLayerDataParser::compoundChange(const std::vector<PackRow>& rows) {
  for (const PackRow& row : rows) placeReturnedStack(row);
}

const ComponentRow* PartLayerDataParser::getCompoundNextInfo(ItemId part) {
  return WorkshopCosts::compoundStep(tables(), part);
}

int PartLayerDataParser::getWeaponMilPower(PackId weapon) {
  return PlayMgr::getInstance().getMilPowerById(weapon).value_or(0);
}

bool PartLayerDataParser::isWeaponPartAll(PackId weaponId) {
  const GoodsRecord* weapon = findGoods(weaponId);
  return weapon && std::ranges::all_of(kPartSlots,
                                       [&](COMPONENT_TYPE slot) { return weapon->partIn(slot) > ItemId{}; });
}

void PartLayerDataParser::setSellPartList(PackId stack) {
  if (isPicked(stack) || !holdsParts(stack)) return;
  // The list may push out an earlier pick to make room; that stack's bag cell is redrawn, as it is
  // no longer picked.
  const PickList::Placement placement = m_sellPartList.add(stack);
  if (m_delegate) m_delegate->updateSellPanelPartCellByPos(placement.entry, stack);
  if (holdsGoods(placement.displaced)) redrawStack(placement.displaced);
}

// Stopping at the first match is enough, since setSellPartList refuses a stack that is already
// picked.
void PartLayerDataParser::removeSellPartList(PackId stack) {
  for (int entry = 1; entry <= m_sellPartList.capacity(); ++entry) {
    if (m_sellPartList.at(entry) != stack) continue;
    m_sellPartList.remove(entry);
    if (m_delegate) m_delegate->updateSellPanelPartCellByPos(entry, {});
    redrawStack(stack);
    return;
  }
}

void PartLayerDataParser::dropVanishedPicks() {
  for (int entry = 1; entry <= m_sellPartList.capacity(); ++entry) {
    const PackId stack = m_sellPartList.at(entry);
    // Skips entries without a pick and picks whose stack still has parts.
    if (!holdsGoods(stack) || holdsParts(stack)) continue;
    m_sellPartList.remove(entry);
    if (m_delegate) m_delegate->updateSellPanelPartCellByPos(entry, {});
  }
}

int PartLayerDataParser::calCompoundAllPartNeedMoney(int level) const {
  std::vector<WorkshopCosts::PartStack> stacks;
  for (const PackId id : m_partArray) {
    // Emptied stacks keep their place in m_partArray, so the count is checked here to leave them
    // out of the price.
    if (const GoodsRecord* stack = findGoods(id); stack && stack->Num > 0)
      stacks.push_back(
          {static_cast<COMPONENT_TYPE>(stack->SubType), stack->Level, stack->ItemId, stack->Num});
  }
  return WorkshopCosts::compoundAll(tables(), stacks, level).silver;
}

}  // namespace dusk
