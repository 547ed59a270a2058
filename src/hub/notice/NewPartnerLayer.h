#pragma once

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"
#include "rules/ItemKinds.h"

namespace dusk {

// Announces a hero who has joined the player.
class NewPartnerLayer : public Node, public CurrentInstance<NewPartnerLayer> {
 public:
  // Sets the hero fighting, and hands the pop-up to the dialog queue.
  static void create(int heroId);
  // The same for the partner that an unlock brings, which counts as announced at once. False if it brings
  // none.
  static bool announce(OPEN_LEVEL_TAG unlock);
  // Announces the partners of every pending unlock, in the unlocks' order; the other unlocks wait for the
  // hub.
  static void announcePending();
  explicit NewPartnerLayer(int heroId);
};

}  // namespace dusk
