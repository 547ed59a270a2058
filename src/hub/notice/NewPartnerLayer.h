#pragma once

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"

namespace dusk {

// Announces a hero who has joined the player.
class NewPartnerLayer : public Node, public CurrentInstance<NewPartnerLayer> {
 public:
  // Sets the hero fighting, and hands the pop-up to the dialog queue.
  static void create(int heroId);
  // Announces the partners whose unlock is pending, and leaves the other unlocks to the hub.
  static void announcePending();
  explicit NewPartnerLayer(int heroId);

 private:
  void onEnter() override;

  int m_heroId;
};

}  // namespace dusk
