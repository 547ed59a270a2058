#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace dusk {

enum class NPC_NOTIC;

// The few words that an NPC says before its screen opens.
class NpcNoticLayer : public Node {
 public:
  // Shows it on the scene's top node. While the hub reopens a screen after a battle, it only runs `proceed`.
  static void create(NPC_NOTIC npc, std::function<void()> proceed);
  NpcNoticLayer(NPC_NOTIC npc, std::function<void()> proceed);
};

}  // namespace dusk
