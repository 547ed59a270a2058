/*
 * Builds a pickup that is first a falling body and then, from startActions on, a weightless sensor
 * that bobs in place. A record with noGravity enters the second state straight from the
 * constructor, once the body is held.
 */
#include "battle/world/Prop.h"

#include "battle/world/BodyFactory.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "player/DataJsonHelper.h"

namespace dusk {
namespace {

constexpr float kRadius = 35;
constexpr Seconds kTurnTime = 2;
constexpr Seconds kBobTime = 1;
constexpr Vec2 kBob{0, 15};
constexpr Seconds kFadeTime = 15;

std::optional<Constant::PropEffect> effectOf(ItemId id) {
  if (id == item::kLifePotion) return Constant::PropEffect::Blood;
  if (id == item::kAmmoBox || id == item::kBigAmmoBox) return Constant::PropEffect::Bullet;
  return std::nullopt;
}

}  // namespace

Prop::Prop(const PropRecord& source) : record(source), EffectType(effectOf(source.ItemId)) {
  // Without a row the glow falls back to quality 1 and Effect stays 0.
  const EquipRow* row =
      raw(record.ItemId) > 0 ? DataJsonHelper::getGoodsInfoByItemId(record.ItemId) : nullptr;
  if (row && EffectType) Effect = row->Effect;

  setPosition(record.pos);
  // Lets the later fade reach the glow and the icon, which are children.
  setCascadeOpacity(true);
  auto& light = add<Sprite>(fmt::format("light_{}.png", row ? row->Quality : 1));
  light.setScale(2);
  light.runAction(act::forever(act::rotateBy(kTurnTime, 360)));
  add<Sprite>(DataJsonHelper::getGoodsIconPathByItemId(record.ItemId)).setScale(0.8f);

  holdBody(BodyFactory::createPropBody(kRadius, record.pos, !record.noGravity));
  if (record.noGravity) startActions();
}

void Prop::startActions() {
  body.setGravityScale(0);
  body.setVelocity({0, 0});
  for (Fixture& fixture : body.fixtures()) fixture.setSensor(true);
  // Further landings stop here, or a second bob and fade would run on top of the first.
  if (std::exchange(touchGround, true)) return;

  setPosition(body.position());
  runAction(act::forever(act::sequence(act::moveBy(kBobTime, kBob), act::moveBy(kBobTime, -kBob))));
  // Only a prop that fell fades, and it is removed after 15 seconds.
  if (!record.noGravity)
    runAction(act::sequence(act::fadeOut(kFadeTime), act::call([this] { removeSelf_(); })));
}

void Prop::removeSelf_() { removeFromParent(); }

}  // namespace dusk
