#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The teacher canes what is near and throws a blackboard at what is far, which he then goes to fetch. Every
// board that he picks up makes him stronger, and every one that is shot to pieces weaker again.
class MonsterTeacher : public SpecialMonster {
 public:
  explicit MonsterTeacher(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::Attacks) {}

  Node* getLookForThing() override { return m_blackBoard.get(); }
  // Picks up anybody's blackboard, and ignores every other board.
  void collideWithBoard(Node* board) override;
  void weaken();

 protected:
  void initBits() override;
  void strike() override;

 private:
  void throwBoard();
  void strengthen();
  double baseDamage() const { return data->Hurt; }

  bool m_throwing = false;
  Handle<Node> m_blackBoard;
};

}  // namespace dusk
