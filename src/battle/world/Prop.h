#pragma once

#include <optional>

#include "core/config/BattleConstants.h"
#include "engine/physics/PhysicsNode.h"
#include "rules/Ids.h"

namespace dusk {

struct PropRecord {
  dusk::ItemId ItemId{};
  int Num = 1;
  Vec2 pos{0, 0};
  bool noGravity = false;  // it hangs where it is and never fades
};

// A pickup: an icon on a turning glow that falls, lands, bobs, and fades away unless the player takes it.
class Prop : public PhysicsNode {
 public:
  explicit Prop(const PropRecord& source);

  // It has landed.
  void startActions();
  void removeSelf_();

  const PropRecord record;
  std::optional<Constant::PropEffect> EffectType;  // absent for goods
  int Effect = 0;
  bool touchGround = false;
};

}  // namespace dusk
