#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

class MonsterZake;

// A piece of a dead Zake. It never attacks: it only crawls back to the corpse. Shooting it earns nothing.
class MonsterZakeSmall : public SpecialMonster {
 public:
  explicit MonsterZakeSmall(UnitDataRef record);

  void setBigZake(MonsterZake& zake);
  void beEaten();

  Node* getLookForThing() override;
  void think() override;
  void hurtBase(AttackNode& hitter, bool isHead = false) override;
  void dead(const AttackNode* hitter = nullptr) override;

 protected:
  void extraInit() override;
  void strike() override {}

 private:
  // The fixture by which the corpse notices it.
  void createBoard();

  Handle<MonsterZake> m_bigZake;
};

}  // namespace dusk
