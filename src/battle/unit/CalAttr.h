#pragma once

#include <optional>

namespace dusk {
class MonsterBase;
}

// A unit's figures after its buffs.
namespace dusk::CalAttr {

// Of the given speed, else of the unit's present one.
double calMoveSpeed(const MonsterBase& unit, std::optional<double> speed = {});
double calMoveSpeedY(const MonsterBase& unit, std::optional<double> speed = {});
// Seconds between shots, from `delay` or, when that is 0, from the unit's gun or record.
double calAttackSpeed(const MonsterBase& unit, double delay = 0);
// Uses up the bonus of the first blow after stealth.
double calAttackDamage(MonsterBase& unit, double damage);
// What the unit sends back of a hit; nothing if it does not reflect.
std::optional<double> calRebounDamage(const MonsterBase& unit, double damage);

}  // namespace dusk::CalAttr
