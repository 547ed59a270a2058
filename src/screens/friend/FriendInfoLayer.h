#pragma once

#include "rules/protocol/commands/Friends.h"
#include "screens/friend/ProfileSlots.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ImageView;

// Another player as the server knows them: name, level, power and title, the lead hero dressed as that
// player dressed it, and what it wears in each slot. It only shows; the chat's name card and the friends
// screen open it over themselves.
class FriendInfoLayer : public FeatureScreen {
 public:
  // Puts it on the scene's top node.
  static void create(const PlayerProfile& reply);

  explicit FriendInfoLayer(const PlayerProfile& reply);

 private:
  void onEnter() override;

  void showClothing(int slot) const;
  void showWeapon(int slot) const;
  void showFigure() const;

  PlayerProfile m_reply;
  ProfileSlots m_slots;
};

}  // namespace dusk
