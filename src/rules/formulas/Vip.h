#pragma once

#include <optional>

namespace dusk {

class JsonMgr;

// The VIP level that so much bought gold reaches: the highest whose `Gold` it covers, 0 below the first.
int vipLevelFor(const JsonMgr& tables, int rmbGold);

// How far a player of `vip` who has bought `rmbGold` stands from the next level.
struct VipProgress {
  std::optional<int> next;  // none at the top level
  int goal = 0;             // the next level's gold, or the top level's
  int missing = 0;          // gold still to buy; 0 at the top
  int percent = 100;        // of the bar, at most 100
};
VipProgress vipProgress(const JsonMgr& tables, int vip, int rmbGold);

}  // namespace dusk
