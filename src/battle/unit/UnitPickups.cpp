// What a unit does with the pickups that it touches.

#include "battle/unit/MonsterBase.h"
#include "battle/world/GameTools.h"
#include "battle/world/Prop.h"
#include "battle/world/UIGameEffect.h"
#include "core/audio/AudioUtil.h"

namespace dusk {

// A touched pickup either takes effect through eatEffect or goes into the pack, and is then
// removed from the world. A dead unit takes nothing.
void MonsterBase::eatProp(Prop& prop) {
  if (!alive) return;
  if (prop.EffectType) {
    eatEffect(*prop.EffectType, prop.Effect);
  } else {
    const bool bagIsFull =
        GameTools::getInstance().setGameGetEquip(prop.record.ItemId, prop.record.Num).has_value();
    // With a full bag the pickup stays where it is, to be taken later.
    if (bagIsFull) return;
    UIGameEffect::createGetProp(prop.record.ItemId, prop.record.Num, prop.position());
    AudioUtil::playSoundById(SoundId::Pickup);
  }
  prop.removeSelf_();
}

// Other effects than blood give bullets for the gun in hand; a vehicle or an unarmed unit gains
// none, yet the sound still plays.
void MonsterBase::eatEffect(Constant::PropEffect effect, int amount) {
  if (!alive) return;
  if (effect == Constant::PropEffect::Blood) {
    attr.addHpPer(amount);
  } else if (!isCard && curWeapon) {
    attr.addBulletCNumByType(curWeapon->type, amount);
    updateBulletLabel();
    if (isPlayer()) UIGameEffect::createGetProp(item::kAmmoBox, amount, position(), "get_bullet.png");
  }
  AudioUtil::playSoundById(SoundId::Pickup);
}

}  // namespace dusk
