/*
 * Copies a unit's figures when it attacks and keeps a handle to it, so that a hit can still be
 * worked out after the unit has gone.
 */
#include "battle/weapon/Attacker.h"

#include "battle/skill/MonsterBuff.h"
#include "battle/unit/MonsterBase.h"

namespace dusk {

Attacker::Attacker(MonsterBase& unit)
    : data(unit.data),
      identity(unit.identity),
      mId(unit.mId),
      lvSecret(unit.attr.lvSecret),
      isCard(unit.isCard),
      m_unit(&unit),
      m_buffs(unit.buffManager->effects()),
      m_x(unit.position().x) {}

float Attacker::x() const { return m_unit ? m_unit->position().x : m_x; }

}  // namespace dusk
