#pragma once

#include <functional>

#include "battle/world/Board.h"
#include "engine/physics/PhysicsNode.h"
#include "rules/Ids.h"

namespace dusk {

class Sprite;

// Something that flies leftwards across the map, to be shot or spared: a coin counts for the task, a missile
// loses the battle, and a decoy just vanishes.
class FlyingGoods : public PhysicsNode, public Board {
 public:
  enum class Kind { Coin, Missile, Decoy };
  static constexpr int kZOrder = 7;

  // A missile has a picture of its own.
  FlyingGoods(Kind what, ItemId picture, Vec2 start, double speed);

  void hurtBase(AttackNode& bullet) override;
  void collideWithFloor(const FloorObject* floor) override;
  void collideWithHero() override { vanish(); }

  bool isShot() const { return m_shot; }
  const Kind kind;

 private:
  void collect();
  void flyToHero();
  void explode();
  void vanish();

  bool m_shot = false;
  // The course of a coin that was shot, its turn at each step, and the growth of that turn.
  double m_degree = 0;
  double m_rotaSpeed = 0;
  double m_rotaRapid = 0;
};

// The explosion that fills the screen when this game is lost.
Owned<Sprite> createHugeBlast(std::function<void()> onDone = {});

}  // namespace dusk
