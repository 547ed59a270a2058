#pragma once

#include <span>
#include <vector>

#include "rules/protocol/commands/Battle.h"
#include "rules/tables/StageRows.h"

namespace dusk::server {

class Call;

// What a `Drop` group gives this time: any number of its rows or one of them, as the first row's type says.
std::vector<ItemCount> rollDrops(Call& call, std::span<const DropRow> group);

// One list for every monster of a stage's waves. A stage not yet cleared has better ones.
StageDrops rollStageDrops(Call& call, const CopyRow& stage, bool firstClear);

}  // namespace dusk::server
