#pragma once

#include "battle/unit/UnitDataRecord.h"
#include "engine/scene/Owned.h"

namespace dusk {

class MonsterBase;

// A unit of the class that the record's `PathId` names, or null if it names none.
Owned<MonsterBase> makeMonster(UnitDataRef record);

}  // namespace dusk
