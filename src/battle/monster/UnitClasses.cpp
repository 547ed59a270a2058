#include "battle/monster/UnitClasses.h"

#include "battle/monster/Monster.h"
#include "battle/monster/MonsterBlast.h"
#include "battle/monster/MonsterFly.h"

namespace dusk {
namespace {

struct UnitClass {
  int pathId;
  Owned<MonsterBase> (*make)(UnitDataRef);
};

template <class Unit>
Owned<MonsterBase> create(UnitDataRef record) {
  return makeUnit<Unit>(std::move(record));
}

constexpr UnitClass kClasses[] = {
    {1, create<Monster>},       // walker
    {2, create<MonsterBlast>},  // bomber
    {3, create<Monster>},       // bowler
    {4, create<Monster>},       // lumberjack
    {5, create<Monster>},       // rifleman
    {6, create<Monster>},       // butcher
    {7, create<Monster>},       // sniper
    {8, create<Monster>},       // sheriff
    {9, create<Monster>},       // swordsman
    {10, create<MonsterFly>},   // jetpack
    {11, create<Monster>},      // heavy gunner
};

}  // namespace

Owned<MonsterBase> makeMonster(UnitDataRef record) {
  const auto* row = std::ranges::find(kClasses, record->PathId, &UnitClass::pathId);
  return row == std::end(kClasses) ? nullptr : row->make(std::move(record));
}

}  // namespace dusk
