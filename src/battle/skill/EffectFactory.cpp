/*
 * Adds sprites to battle nodes, either looping until something removes them or playing once. The
 * named helpers choose an animation with its size and place, and go through createEffect or
 * createOneShot, apart from the still silence picture. Effects on a unit become children of the
 * node passed in, so they move and vanish with it. The bombs go through blastAt to the shared
 * effect layer instead, and can outlast the node that blew up.
 */
#include "battle/skill/EffectFactory.h"

#include "battle/unit/MonsterBase.h"
#include "battle/world/GameTools.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk::EffectFactory {
namespace {

constexpr int kEffectZOrder = 10000;
constexpr Seconds kUsualFrame = 0.1;
// Half the usual frame time: a blast of ten frames takes 0.5 s instead of 1 s.
constexpr Seconds kBlastFrame = 0.05;

// `drawnFor` is the size of figure that the effect fits at scale 1.
Sprite& wrap(const MonsterBase& unit, Node& parent, std::string_view name, float margin, Size drawnFor) {
  // The bounds are read once, so the effect does not follow a figure that changes size later.
  const Rect figure = unit.skeletonNode->localBounds();
  Sprite& effect = createEffect(name, parent);
  effect.setPositionY(unit.config.headH / 2);
  // Width and height scale separately. With margin 50 and drawnFor 116 by 136, a 66 by 86 figure
  // gives 116 / 116 = 1 and 136 / 136 = 1.
  effect.setScale((figure.width + margin) / drawnFor.width, (figure.height + margin) / drawnFor.height);
  return effect;
}

void blastAt(const Node& node, std::string_view name, float scale) {
  Node* layer = GameTools::getInstance().getEffectLayer();
  if (!layer) return;
  Sprite& effect = createOneShot(name, *layer, kBlastFrame);
  effect.setScale(scale);
  // Copied without conversion, so the node's parent and the layer must share one coordinate space.
  effect.setPosition(node.position());
}

}  // namespace

Sprite& createEffect(std::string_view name, Node& parent, Seconds perFrame) {
  return parent.addChild(AnimationUtil::createEffectAni(name, perFrame, true), kEffectZOrder);
}

Sprite& createOneShot(std::string_view name, Node& parent, Seconds perFrame, OnEnd onEnd) {
  return parent.addChild(AnimationUtil::createEffectAni(name, perFrame, false, std::move(onEnd)),
                         kEffectZOrder);
}

Sprite& createHideEffect(Node& unit) { return createOneShot(EffectConfig::Hide, unit, kUsualFrame); }

Sprite& createAddBloodEffect(Node& parent) {
  Sprite& effect = createOneShot(EffectConfig::AddBlood, parent, kUsualFrame);
  effect.setScale(1.5f);
  effect.setPositionY(50);
  return effect;
}

Sprite& createAddAttackEffect(Node& parent) { return createEffect(EffectConfig::AddAttack, parent); }

Sprite& createSuckEffect(Node& parent) { return createEffect(EffectConfig::Suck, parent); }

Sprite& createSlowDownEffect(Node& parent) { return createEffect(EffectConfig::SlowDown, parent); }

Sprite& createSilentEffect(Node& parent) {
  return parent.addChild(make<Sprite>("battle/effect/effect_silent.png"), kEffectZOrder);
}

Sprite& createEatBloodEffect(const MonsterBase& unit, Node& parent) {
  return wrap(unit, parent, EffectConfig::EatBlood, 50, {116, 136});
}

Sprite& createShieldEffect(const MonsterBase& unit, Node& parent) {
  return wrap(unit, parent, EffectConfig::Hudun, 20, {92, 142});
}

Sprite& createFlashEffect(Node& parent, Vec2 feet) {
  Sprite& effect = createOneShot(EffectConfig::Flash, parent, kUsualFrame);
  effect.setScale(2);
  // Anchored at the middle of the lower edge, so that the doubled sprite grows up from the feet.
  effect.setAnchor({0.5f, 0});
  effect.setPosition(feet);
  return effect;
}

Sprite& createFuhuoEffect(Node& unit, OnEnd onEnd) {
  Sprite& effect = createOneShot(EffectConfig::Fuhuo, unit, 0.04, std::move(onEnd));
  effect.setScale(1.6f);
  effect.setPositionY(80);
  return effect;
}

void createZaijuBomb(const Node& unit) { blastAt(unit, EffectConfig::ZaijuShow, 2); }

void createRocketBomb(const Node& node) { blastAt(node, EffectConfig::RocketBomb, 1.5f); }

void createMissileBomb(const Node& node) { blastAt(node, EffectConfig::MissileBomb, 2.5f); }

}  // namespace dusk::EffectFactory
