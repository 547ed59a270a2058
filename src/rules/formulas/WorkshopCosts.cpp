/*
 * Reads the workshop's prices from their tables and works out in advance what compounding all
 * weapon parts leaves and costs. The price lookups are single reads by level. The cascade works on
 * its own copy of the counts, so the caller's stacks stay unchanged.
 */
#include "rules/formulas/WorkshopCosts.h"

#include <algorithm>
#include <array>

#include "rules/tables/JsonMgr.h"

namespace dusk::WorkshopCosts {

const ItemCostRow* upgradeCost(const JsonMgr& tables, int level) { return tables.ItemUpdate.find(level); }

const ItemCostRow* rebuildCost(const JsonMgr& tables, int level) { return tables.ItemCast.find(level); }

const CarryingCostRow* vehicleUpgradeCost(const JsonMgr& tables, int level) {
  return tables.CarryingUpdate.find(level);
}

const CarryingCostRow* vehicleIntensifyCost(const JsonMgr& tables, int intensifyLv) {
  // The row is that of the step to be reached: a vehicle with no steps yet reads row 1.
  return tables.CarryingCast.find(intensifyLv + 1);
}

const ComponentRow* compoundStep(const JsonMgr& tables, ItemId part) {
  return tables.Component.findIf([&](const ComponentRow& row) { return row.ItemId == part; });
}

CompoundAll compoundAll(const JsonMgr& tables, std::span<const PartStack> stacks, int targetLevel) {
  CompoundAll result;
  // An item listed twice keeps the count of its first stack.
  for (const PartStack& stack : stacks) result.counts.try_emplace(stack.item, stack.count);
  if (targetLevel < 2) return result;

  struct Entry {
    int count = 0;
    ItemId item{};
    bool isSet = false;
  };
  for (const COMPONENT_TYPE kind : kPartSlots) {
    // The extra element lets a level index the vector directly; element 0 stays unused.
    std::vector<Entry> byLevel(static_cast<std::size_t>(targetLevel) + 1);
    for (const PartStack& stack : stacks) {
      if (stack.kind != kind || stack.level < 1 || stack.level > targetLevel) continue;
      Entry& entry = byLevel[static_cast<std::size_t>(stack.level)];
      // `isSet` and not the count marks a level as taken, so a first stack of 0 still shuts out
      // later ones.
      if (!entry.isSet) entry = {std::max(stack.count, 0), stack.item, true};
    }
    for (int level = 1; level < targetLevel; ++level) {
      Entry& here = byLevel[static_cast<std::size_t>(level)];
      const ComponentRow* step = here.count >= kPartsPerCompound ? compoundStep(tables, here.item) : nullptr;
      if (!step || step->NextId <= ItemId{}) continue;
      // With 10 parts at level 1 and 4 at level 2, 3 are made and 1 is left; level 2 then holds 7,
      // makes 2 and keeps 1.
      const int made = here.count / kPartsPerCompound;
      here.count -= made * kPartsPerCompound;
      Entry& next = byLevel[static_cast<std::size_t>(level) + 1];
      next.count += made;
      // A level where the player held nothing gets its item here; the next round needs it to find
      // the following step.
      next.item = step->NextId;
      result.silver += step->Silver * made;
      result.counts[here.item] = here.count;
      result.counts[next.item] = next.count;
    }
  }
  return result;
}

}  // namespace dusk::WorkshopCosts
