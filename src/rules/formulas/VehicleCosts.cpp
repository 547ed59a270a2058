/*
 * Selects the equipment rows that can be built as vehicles and sums the silver that building
 * takes; an equipment row reaches its `Carrying` row through `ProId`.
 */
#include "rules/formulas/VehicleCosts.h"

#include <algorithm>

#include "rules/ItemKinds.h"
#include "rules/tables/JsonMgr.h"

namespace dusk::VehicleCosts {

bool isCompoundable(const JsonMgr& tables, const EquipRow& item) {
  if (item.Type != GoodsType::EQUIP || item.SubType != static_cast<int>(EQUIP_TYPE::PROTECTCLOTH))
    return false;
  const CarryingRow* row = tables.Carrying.find(item.ProId);
  return item.Time == -1 && row && row->Open == 1;
}

std::vector<ItemId> compoundableModels(const JsonMgr& tables) {
  std::vector<const EquipRow*> models;
  for (const EquipRow& item : tables.Equip) {
    if (isCompoundable(tables, item)) models.push_back(&item);
  }
  // Rows are sorted before their ids are taken, since an id alone no longer tells its `ProId`.
  // Rows of equal `ProId` keep their table order.
  std::ranges::stable_sort(models, {}, &EquipRow::ProId);
  std::vector<ItemId> ids;
  for (const EquipRow* model : models) ids.push_back(model->Id);
  return ids;
}

int compoundSilver(const JsonMgr& tables, int playerLevel) {
  int silver = 0;
  // Level 4 adds rows 1, 2 and 3. Level 1 costs nothing, and a level without a row adds nothing.
  for (int level = 1; level < playerLevel; ++level) {
    if (const CarryingCostRow* row = tables.CarryingUpdate.find(level)) silver += row->Silver;
  }
  return silver;
}

const CarryingRow* modelOf(const JsonMgr& tables, ItemId model) {
  const EquipRow* item = tables.Equip.find(model);
  return item ? tables.Carrying.find(item->ProId) : nullptr;
}

}  // namespace dusk::VehicleCosts
