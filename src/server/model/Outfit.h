#pragma once

#include "rules/ItemKinds.h"

namespace dusk::server {

class Call;

// The kind of gear that a hero is fitted out with.
struct Outfit {
  int quality = 3;  // the best that is chosen
  GUN_TYPE gun = GUN_TYPE::RIFLE;
};

// Gives a hero a gun and a suit of clothes that fit its level, and puts them on.
void fitOut(Call& call, int uid, int heroId, const Outfit& outfit);

}  // namespace dusk::server
