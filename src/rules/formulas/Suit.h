#pragma once

#include <array>
#include <vector>

namespace dusk {

class JsonMgr;
struct OwnedGoods;
struct SuitIdRow;

// The suit that a hero wears and how many of its bonus steps apply.
struct ActiveSuit {
  int Id = 0;
  int OrderNum = 0;

  bool operator==(const ActiveSuit&) const = default;
};

// The pieces in the four body slots, helmet first; null where a slot does not count.
using BodyPieces = std::array<const OwnedGoods*, 4>;

// Two matching pieces give one step, three give two, four give three.
ActiveSuit findActiveSuit(const JsonMgr& tables, const BodyPieces& pieces);

// The bonus rows of a suit, by ascending `Order`.
std::vector<const SuitIdRow*> suitSteps(const JsonMgr& tables, int suitId);

}  // namespace dusk
