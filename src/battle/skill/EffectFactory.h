#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"

namespace dusk {
class MonsterBase;
}

// The battle's frame effects. Each adds its sprite over everything else in the parent. One that plays once
// removes itself and then calls `onEnd`.
namespace dusk::EffectFactory {

using OnEnd = std::function<void()>;

Sprite& createEffect(std::string_view name, Node& parent, Seconds perFrame = 0.1);
Sprite& createOneShot(std::string_view name, Node& parent, Seconds perFrame, OnEnd onEnd = {});

// --- On a unit
Sprite& createHideEffect(Node& unit);
Sprite& createAddBloodEffect(Node& parent);
Sprite& createAddAttackEffect(Node& parent);
Sprite& createSuckEffect(Node& parent);
Sprite& createSlowDownEffect(Node& parent);
Sprite& createSilentEffect(Node& parent);
// These two are stretched around the unit's figure.
Sprite& createEatBloodEffect(const MonsterBase& unit, Node& parent);
Sprite& createShieldEffect(const MonsterBase& unit, Node& parent);
Sprite& createFlashEffect(Node& parent, Vec2 feet);
Sprite& createFuhuoEffect(Node& unit, OnEnd onEnd);

// --- On the effect layer, where the node is now
void createZaijuBomb(const Node& unit);
void createRocketBomb(const Node& node);
void createMissileBomb(const Node& node);

}  // namespace dusk::EffectFactory
