#include "rules/formulas/Suit.h"

#include <algorithm>

#include "rules/formulas/OwnedGoods.h"
#include "rules/tables/JsonMgr.h"

namespace dusk {
namespace {

// The piece in `slot` and the pieces after it that share its suit.
int runLength(const BodyPieces& pieces, std::size_t slot) {
  if (!pieces[slot]) return 0;
  return static_cast<int>(std::count_if(pieces.begin() + slot, pieces.end(), [&](const OwnedGoods* piece) {
    return piece && piece->SuitId == pieces[slot]->SuitId;
  }));
}

// Of two pairs, which fill all four slots, the suit of the last piece that is lower than the one before it.
int breakTie(const BodyPieces& pieces) {
  int suitId = pieces[0]->SuitId;
  for (std::size_t slot = 1; slot < pieces.size(); ++slot) {
    if (pieces[slot - 1]->Level > pieces[slot]->Level) suitId = pieces[slot]->SuitId;
  }
  return suitId;
}

}  // namespace

ActiveSuit findActiveSuit(const JsonMgr& tables, const BodyPieces& pieces) {
  const std::array runs{runLength(pieces, 0), runLength(pieces, 1), runLength(pieces, 2)};
  if (std::ranges::count(runs, 2) == 2) return {breakTie(pieces), 1};

  for (std::size_t slot = 0; slot < runs.size(); ++slot) {
    if (runs[slot] < 2) continue;
    const int suitId = pieces[slot]->SuitId;
    return {suitId, std::min(runs[slot] - 1, static_cast<int>(suitSteps(tables, suitId).size()))};
  }
  return {};
}

std::vector<const SuitIdRow*> suitSteps(const JsonMgr& tables, int suitId) {
  std::vector<const SuitIdRow*> steps;
  for (const SuitIdRow& row : tables.SuitId) {
    if (row.Id == suitId) steps.push_back(&row);
  }
  std::ranges::stable_sort(steps, {}, &SuitIdRow::Order);
  return steps;
}

}  // namespace dusk
