#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// A shooter that does not stay dead. His corpse splits off two small Zakes, which crawl back to it. If one
// of them gets there he rises with half his hit points; only when both are shot is he gone for good.
class MonsterZake : public SpecialMonster {
 public:
  explicit MonsterZake(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::Attacks) {}

  // He fights in the base defence too.
  void schedulerUpdate() override { startClocks(); }
  Vec2 getGunHeadPos() const override;
  void updateBonesRotation() override;
  void dead(const AttackNode* hitter = nullptr) override;
  // His corpse eats its own small Zakes, and no others.
  void collideWithBoard(Node* board) override;
  // One of them has been shot.
  void loseSmallZake();

 protected:
  void strike() override { shoot(); }

 private:
  void createSmallZake();
  // Rises or ends once no small Zake is out any more.
  void settle();
  void relive();
  void realDead();

  int m_curZakeNum = 0;  // those of this death that were not shot
  int m_eatZakeNum = 0;
};

}  // namespace dusk
