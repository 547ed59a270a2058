#pragma once

#include "battle/skill/BuffRecord.h"
#include "battle/skill/SkillFactory.h"

// What the buff kinds do at their start and end. Each gives a record of its kind those actions; a kind that
// is only a value for the rules to read has none.
namespace dusk::BuffActions {

void stealth(BuffRecord& record, const BuffSource& source);
void attackSpeed(BuffRecord& record, const BuffSource& source);
void penetration(BuffRecord& record, const BuffSource& source);
void attackBoost(BuffRecord& record, const BuffSource& source);
void silence(BuffRecord& record, const BuffSource& source);
void reflect(BuffRecord& record, const BuffSource& source);
void healNearby(BuffRecord& record, const BuffSource& source);
void rocketRing(BuffRecord& record, const BuffSource& source);
void slow(BuffRecord& record, const BuffSource& source);
void poison(BuffRecord& record, const BuffSource& source);
void healOnKill(BuffRecord& record, const BuffSource& source);
void ammoOnKill(BuffRecord& record, const BuffSource& source);
void wound(BuffRecord& record, const BuffSource& source);
void lifeSteal(BuffRecord& record, const BuffSource& source);
void absorb(BuffRecord& record, const BuffSource& source);
void healAll(BuffRecord& record, const BuffSource& source);

// The living units of one side within `reach` of `centre`, itself included if it is of that side.
std::vector<MonsterBase*> unitsAround(const MonsterBase& centre, bool monsterSide, float reach);

}  // namespace dusk::BuffActions
