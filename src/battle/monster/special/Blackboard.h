#pragma once

#include "battle/weapon/Projectile.h"
#include "battle/world/Board.h"
#include "battle/world/FloorObject.h"

namespace dusk {

class MonsterTeacher;

// What the teacher throws. It hurts while it flies; then it lies on a floor until a teacher picks it up or
// the player shoots it to pieces.
class Blackboard : public Projectile, public Board, public Grounded {
 public:
  static constexpr std::string_view kImage = "hbc.png";

  explicit Blackboard(MonsterTeacher& thrower);

  void blast(MonsterBase* victim) override;
  void collideWithFloor(const FloorObject* floor) override;
  void hurtBase(AttackNode& bullet) override;
  // Its thrower goes back to the fight.
  void removeSelf_();

  const FloorObject* getStandObj() const override { return m_standObj; }
  float getMinY() const override { return position().y; }

 private:
  void becomeBoard(int maskBits);

  Handle<MonsterTeacher> m_thrower;
  const FloorObject* m_standObj = nullptr;
  double m_hp = 100;
};

}  // namespace dusk
