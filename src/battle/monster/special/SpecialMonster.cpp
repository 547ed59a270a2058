/*
 * Gives the special kinds their common turn: attack() may drop it, otherwise runs the kind's own
 * strike() and then appear(), while shoot() and summonRecord() serve the strikes and the
 * summoning.
 */
#include "battle/monster/special/SpecialMonster.h"

#include "battle/weapon/BulletFactory.h"

namespace dusk {

SpecialMonster::SpecialMonster(UnitDataRef record, WhenBusy whenBusy)
    : Monster(std::move(record)), m_whenBusy(whenBusy) {}

void SpecialMonster::attack() {
  if (m_whenBusy == WhenBusy::LosesItsTurn && stopTime > 0) return;
  strike();
  appear();
}

void SpecialMonster::shoot(GunType gun, int many) {
  BulletRecord record = Moves::bullet(*this, gun);
  record.many = many;
  BulletFactory::createBullet(record);
  playOnce("attack");
}

UnitDataRecord SpecialMonster::summonRecord(int pathId, double shareOfLife) const {
  UnitDataRecord record = *data;
  record.PathId = pathId;
  // A Live of 10 at a share of 0.05 gives 0.5, cut to 0 and raised to 1.
  record.Live = std::max(1, static_cast<int>(record.Live * shareOfLife));
  record.Type = Monster_Type::Normal;
  record.drop.clear();
  return record;
}

}  // namespace dusk
