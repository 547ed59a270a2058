#pragma once

#include <string>
#include <vector>

#include "rules/Ids.h"
#include "rules/protocol/Command.h"
#include "rules/protocol/Progress.h"

namespace dusk {

// The strongest weapon of one gun kind.
struct WeaponPower {
  PackId ItemId{};
  int Capa = 0;
  WIRE_FIELDS(ItemId, Capa)
};

// Sent whenever the hub comes into view: the player's power goes up, and the hub's news come down.
struct SyncHub {
  static constexpr int kCommand = 10;
  int Capa = 0;  // combat power
  int Hp = 0;
  std::vector<WeaponPower> Items;
  int GgId = 0;  // the newest ticker notice received
  WIRE_FIELDS(Capa, Hp, Items, GgId)

  struct Reply : NoticePatch {
    std::optional<int> Coin, Gold, Score;
    std::vector<std::string> Achieve;  // texts to announce
    std::vector<ScrollNotice> GgList;
    WIRE_EXTENDS(NoticePatch, Coin, Gold, Score, Achieve, GgList)
  };
};

}  // namespace dusk
