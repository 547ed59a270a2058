#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "player/items/Vocabulary.h"
#include "rules/ItemKinds.h"
#include "ui/screen/FuncType.h"

namespace dusk {

// The way to one screen.
struct Route {
  FuncType id;
  std::optional<OPEN_LEVEL_TAG> gate;
  std::optional<DataHelper::NPC_NOTIC> npc;  // who introduces it
  int command = 0;                           // asked before the screen is built; 0 for none
  std::vector<std::pair<const char*, int>> parameters;
  bool onTopNode = false;  // floats over whatever is open, and does not cover the hub
  bool exclusive = false;  // closes the other exclusive screens
};

// Null for an id that opens no screen.
const Route* findRoute(FuncType id);

}  // namespace dusk
