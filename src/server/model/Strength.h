#pragma once

#include <map>

#include "rules/ItemKinds.h"
#include "server/model/Player.h"

namespace dusk::server {

class Call;

// A player's strength as the server sees it: the same formulas as the client's, over what the player wears.
// The boards, the arena and the armies read this, never what a client reports.
struct Strength {
  int capa = 0;  // the lead hero's combat power
  int hp = 0;    // the lead hero's life, 0 while unarmed
  struct Weapon {
    PackId id{};
    ItemId item{};
    int capa = 0;
  };
  std::map<GUN_TYPE, Weapon> best;  // the strongest weapon of each kind, in the lead hero's hands
};

Strength strengthOf(const Player& player, const JsonMgr& tables);
// The combat power of a player of the caller's world.
int capaOf(Call& call, int uid);

}  // namespace dusk::server
