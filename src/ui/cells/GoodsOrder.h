#pragma once

#include <vector>

#include "rules/Ids.h"

namespace dusk {

// The order in which screens list weapons and equipment: the strongest first, by combat power, then level,
// then quality, then the lower item id, then the higher pack id. A weapon not valued yet counts as it would
// in the lead hero's hands; goods that the pack lacks count 0 in every key and so come last.
namespace GoodsOrder {

void sortStrongestFirst(std::vector<PackId>& ids);

}  // namespace GoodsOrder
}  // namespace dusk
