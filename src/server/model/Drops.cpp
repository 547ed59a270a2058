/*
 * Rolls the goods that a stage's monsters leave, with all chance drawn from the call's `roll`.
 * `rollStageDrops` picks a group for each wave entry and has `rollDrops` roll it once per monster,
 * so two alike can leave different goods.
 */
#include "server/model/Drops.h"

#include "server/dispatch/Call.h"

namespace dusk::server {

std::vector<ItemCount> rollDrops(Call& call, std::span<const DropRow> group) {
  std::vector<ItemCount> drops;
  if (!group.empty() && group.front().Type == DropType::OneOf) {
    const int drawn = call.roll(1, DropRow::kCertain);
    // `Prop` is a running upper bound here: with rows at 300 and 700, a draw of 500 takes the
    // second. A draw above them all gives nothing.
    const auto row = std::ranges::find_if(group, [&](const DropRow& one) { return drawn <= one.Prop; });
    if (row != group.end()) drops.push_back({row->ItemId, row->Num});
    return drops;
  }
  for (const DropRow& row : group) {
    if (call.roll(1, DropRow::kCertain) <= row.Prop) drops.push_back({row.ItemId, row.Num});
  }
  return drops;
}

StageDrops rollStageDrops(Call& call, const CopyRow& stage, bool firstClear) {
  StageDrops drops;
  for (const int waveId : stage.CopyMonster1) {
    for (const WaveGroup& wave : call.tables.CopyMonster.at(waveId).Monster) {
      const int dropId = call.tables.Monster.at(wave.monsterId).DropId;
      const auto better = call.tables.DropFirstMap.group(dropId);
      const auto group = firstClear && !better.empty() ? better : call.tables.DropMap.group(dropId);
      for (int i = 0; i < wave.count; ++i) drops[wave.monsterId].push_back(rollDrops(call, group));
    }
  }
  return drops;
}

}  // namespace dusk::server
