#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "player/items/Vocabulary.h"

namespace dusk {

// The few words that an NPC says before its screen opens.
class NpcNoticLayer : public Node {
 public:
  // Shows it on the scene's top node. While the hub reopens a screen after a battle, it only runs `proceed`.
  static void create(DataHelper::NPC_NOTIC npc, std::function<void()> proceed);
  NpcNoticLayer(DataHelper::NPC_NOTIC npc, std::function<void()> proceed);
};

}  // namespace dusk
