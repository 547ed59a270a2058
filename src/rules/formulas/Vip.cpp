/*
 * Turns bought gold into a VIP level and into progress towards the next one, by reading the
 * thresholds of the `Vip` table.
 */
#include "rules/formulas/Vip.h"

#include <algorithm>

#include "rules/tables/JsonMgr.h"

namespace dusk {

int vipLevelFor(const JsonMgr& tables, int rmbGold) {
  int level = 0;
  // Taking the maximum makes the result independent of the row order.
  for (const VipRow& row : tables.Vip)
    if (rmbGold >= row.Gold) level = std::max(level, row.Vip);
  return level;
}

VipProgress vipProgress(const JsonMgr& tables, int vip, int rmbGold) {
  const VipRow* next = tables.Vip.find(vip + 1);
  if (!next) {
    // At the top there is nothing left to reach: the bar is full.
    const VipRow* top = tables.Vip.find(tables.Vip.size());
    // The row count serves as the top level, which holds while levels run from 1 without gaps.
    return {.goal = top ? top->Gold : 0};
  }
  // 250 of 1000 gives 25. The product is 64-bit because 30,000,000 * 100 overflows an int, and a
  // goal of 0 skips the division.
  const int percent = next->Gold > 0 ? static_cast<int>(std::int64_t{rmbGold} * 100 / next->Gold) : 100;
  return {.next = next->Vip,
          .goal = next->Gold,
          .missing = next->Gold - rmbGold,
          .percent = std::clamp(percent, 0, 100)};
}

}  // namespace dusk
