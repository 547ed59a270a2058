#pragma once

#include <memory>

#include "battle/skill/BuffRecord.h"
#include "battle/unit/UnitDataRecord.h"
#include "engine/base/Handle.h"

namespace dusk {

// The unit behind a hit. A bullet may outlive its shooter, so this keeps the figures that a hit reads.
// The default one is nobody.
class Attacker {
 public:
  Attacker() = default;
  Attacker(MonsterBase& unit);

  // Whether there ever was a unit.
  explicit operator bool() const { return data != nullptr; }
  // Null once it has left the battle.
  MonsterBase* unit() const { return m_unit.get(); }
  bool isMonsterSide() const { return identity == Monster_Identity::Monster; }
  double buff(Buff_Type kind) const { return m_buffs ? (*m_buffs)[kind] : 0; }
  // Where it is, or else where it was when it attacked.
  float x() const;

  std::shared_ptr<const UnitDataRecord> data;
  Monster_Identity identity = Monster_Identity::Monster;
  int mId = 0;
  Secret lvSecret;
  bool isCard = false;

 private:
  Handle<MonsterBase> m_unit;
  std::shared_ptr<const BuffValues> m_buffs;
  float m_x = 0;
};

}  // namespace dusk
