#include "battle/monster/Monster.h"

namespace dusk {

Monster::Monster(UnitDataRef record) : MonsterKind(std::move(record), 0.2) {}

void Monster::initSelf() {
  MonsterKind::initSelf();
  keepWalking(0.05, false);
}

// The pause is set before the attack, so that an attack may choose another.
void Monster::update() {
  if (attacking && shootTime > 0) {
    shootTime -= config.updateTime;
  } else if (attacking) {
    shootTime = getTotalShootDelay();
    attack();
  }
  countDownStopTime(config.updateTime);
}

void Monster::attack() {
  if (target()) MonsterKind::attack();
}

}  // namespace dusk
