#pragma once

#include <string_view>

#include "core/config/BattleConstants.h"
#include "rules/Ids.h"

// The feedback that floats over the battle. Every node removes itself when its motion ends.
namespace dusk::UIGameEffect {

// How far above a unit's centre its numbers appear.
inline constexpr float kNumberRise = 80;

void createEffectNum(double value, Vec2 position, Num_Type kind);
// The rising icon of a pickup; `frame` replaces the one that fits the item.
void createGetProp(ItemId item, int count, Vec2 position, std::string_view frame = {});
// The banner before the last wave.
void createBossComingAction();

}  // namespace dusk::UIGameEffect
