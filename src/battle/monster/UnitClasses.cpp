/*
 * Maps a record's path id to the class that plays it and builds the unit. A constant table pairs
 * each id with a function pointer, and `makeMonster` searches it and calls the match. Several ids
 * may share a class, in which case the difference between those units has to come from their
 * records.
 */
#include "battle/monster/UnitClasses.h"

#include "battle/monster/Monster.h"
#include "battle/monster/MonsterBlast.h"
#include "battle/monster/MonsterCard.h"
#include "battle/monster/MonsterFly.h"
#include "battle/monster/boss/MonsterBoss1.h"
#include "battle/monster/boss/MonsterBoss2.h"
#include "battle/monster/boss/MonsterBoss3.h"
#include "battle/monster/boss/MonsterBoss4.h"
#include "battle/monster/boss/MonsterMachine.h"
#include "battle/monster/special/MonsterBomb.h"
#include "battle/monster/special/MonsterClown.h"
#include "battle/monster/special/MonsterDicephaly.h"
#include "battle/monster/special/MonsterDragon.h"
#include "battle/monster/special/MonsterFire.h"
#include "battle/monster/special/MonsterKnight.h"
#include "battle/monster/special/MonsterMonk.h"
#include "battle/monster/special/MonsterRobot.h"
#include "battle/monster/special/MonsterSnake.h"
#include "battle/monster/special/MonsterSpider.h"
#include "battle/monster/special/MonsterTeacher.h"
#include "battle/monster/special/MonsterWind.h"
#include "battle/monster/special/MonsterZake.h"
#include "battle/monster/special/MonsterZakeSmall.h"

namespace dusk {
namespace {

// A plain function pointer keeps the table constant: nothing is registered at run time, so no
// start-up order matters.
struct UnitClass {
  int pathId;
  Owned<MonsterBase> (*make)(UnitDataRef);
};

// Gives every class the same signature, so that constructors of different types fit one table
// column. `Unit` must be constructible from the record through `makeUnit` and convertible to an
// owned `MonsterBase`.
template <class Unit>
Owned<MonsterBase> create(UnitDataRef record) {
  return makeUnit<Unit>(std::move(record));
}

// The search compares ids one by one, so rows need no sorting and ids may have gaps, as 1401 and
// 1801 show. If an id stood here twice, the first row would win. A new class needs both its
// include and a row.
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
    {12, create<MonsterTeacher>},  {13, create<MonsterRobot>},     {14, create<MonsterSpider>},
    {1401, create<MonsterSpider>}, {15, create<MonsterDicephaly>}, {16, create<MonsterKnight>},
    {17, create<MonsterClown>},    {18, create<MonsterZake>},      {1801, create<MonsterZakeSmall>},
    {19, create<MonsterSnake>},    {20, create<MonsterWind>},      {21, create<MonsterBomb>},
    {22, create<MonsterFire>},     {23, create<MonsterMonk>},      {24, create<MonsterMachine>},
    {25, create<MonsterBoss1>},    {26, create<MonsterBoss2>},     {27, create<MonsterBoss3>},
    {28, create<MonsterBoss4>},    {29, create<MonsterCard>},      {30, create<MonsterCard>},
    {31, create<MonsterCard>},     {32, create<MonsterCard>},      {33, create<MonsterDragon>},
};

}  // namespace

Owned<MonsterBase> makeMonster(UnitDataRef record) {
  // The id is read before the record is moved into the factory function below; the order matters,
  // since a moved-from record must not be read.
  const auto* row = std::ranges::find(kClasses, record->PathId, &UnitClass::pathId);
  // An id without a row ends here as null, so callers have to test the result before using the
  // unit.
  return row == std::end(kClasses) ? nullptr : row->make(std::move(record));
}

}  // namespace dusk
