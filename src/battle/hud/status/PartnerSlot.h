#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class NoticDialog;
class Widget;

// Runs one partner's widgets in the hero panel: his hit points and, once he has fallen, the offer to revive
// him.
class PartnerSlot final : public Node {
 public:
  // Slot 1 is that of hero 2.
  PartnerSlot(Widget& heroPanel, int slot);

  void show();
  void updateHp(int hp, int maxHp);
  void setRevivable(bool revivable);

 private:
  void offerRevival();
  void confirmRevival(bool withCard);

  int m_heroId;
  Widget& m_panel;
  Handle<NoticDialog> m_offer;
};

}  // namespace dusk
