#pragma once

#include <optional>
#include <vector>

#include "rules/Ids.h"

namespace dusk {

// An amount of an item or a currency that was gained or spent.
struct RewardEntry {
  dusk::ItemId ItemId{};
  int Num = 0;
  std::optional<int> Level;  // where the reply's row told it
  PackId Id{};               // none for what did not come as a row

  bool operator==(const RewardEntry&) const = default;
};

// What a reply added, in the order in which the reward dialog shows it.
using RewardDelta = std::vector<RewardEntry>;

}  // namespace dusk
