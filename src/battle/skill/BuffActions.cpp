/*
 * Gives each buff record the actions that its kind runs on a holder. sFunc gets the holder and a
 * stage node, on which effects and timers are hung so that they go when the stage goes; eFunc
 * undoes what was changed on the holder itself. Strengths are copied out of the record when the
 * action is set up, so the action does not depend on the record later. The heals and the damage
 * over time share helpers, and unitsAround() picks whom a group heal reaches.
 */
#include "battle/skill/BuffActions.h"

#include <limits>

#include "battle/skill/EffectFactory.h"
#include "battle/skill/MonsterBuff.h"
#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/UIGame.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"
#include "engine/skeleton/SkeletonNode.h"
#include "player/CalUtil.h"

namespace dusk::BuffActions {
namespace {

constexpr Seconds kFadeIntoStealth = 0.2;
constexpr int kStealthOpacity = 60;
constexpr float kHealReach = 300;
constexpr int kFullHealBelowRoll = 10;
constexpr Seconds kSecondVolleyDelay = 0.3;
constexpr int kRingZOrder = 5;

float figureHeight(const MonsterBase& unit) { return unit.skeletonNode->localBounds().height; }

void heal(MonsterBase& unit, double percent) {
  unit.attr.addHpPer(percent);
  EffectFactory::createAddBloodEffect(*unit.buffManager);
}

void fireRing(MonsterBase& unit) {
  UIGame* view = GameTools::getInstance().getGameView();
  if (!view) return;
  BulletRecord rocket = BulletFactory::homingRecord(unit);
  rocket.position = unit.position();
  rocket.damage = unit.weaponDamage() / 2;
  // The rockets are 60 degrees apart: a monster's three go at 60, 120 and 180, half a ring, and a
  // hero's six go all the way round to 360.
  const int count = unit.isMonsterSide() ? 3 : 6;
  for (int i = 1; i <= count; ++i) {
    rocket.degree = 60.f * static_cast<float>(i);
    view->addChild(make<BulletGun>(rocket), kRingZOrder);
  }
}

// It takes hit points but never kills: a unit at 0 dies of the next hit.
void damageOverTime(BuffRecord& record, const BuffSource& source, Seconds interval, bool onlyWhileMoving) {
  // The action runs after this function has returned, so interval, gun damage and percentage are
  // captured by copy.
  record.sFunc = [=, percent = record.effect, gunDamage = source.gunDamage](MonsterBase& holder,
                                                                            Node& stage) {
    EffectFactory::createEffect(EffectConfig::Poison, stage).setPosition(15, figureHeight(holder) / 2);
    const auto bite = [=, &holder] {
      // Tested at each tick, so standing still only pauses the damage and the timer runs on.
      if (onlyWhileMoving && !holder.moving) return;
      // Without a gun damage from the source, the holder's own damage is the base. 50 at 30 %
      // costs 15 points; 3 at 30 % gives 0.9, which is floored to 0.
      holder.attr.subHp(std::floor(gunDamage.value_or(holder.damage) * percent / 100), Num_Type::poison);
    };
    StartNodeTimer(stage, bite, interval);
  };
}

// Figures without legs show it at their base.
Vec2 footOf(const MonsterBase& unit, std::string_view bone) {
  if (!unit.skeletonNode->data().findBone(bone)) return unit.skeletonNode->position();
  // The bone's place less the unit's gives an offset from the unit, as the sprites on the stage
  // need.
  return unit.getBonePos(bone) - unit.position();
}

}  // namespace

std::vector<MonsterBase*> unitsAround(const MonsterBase& centre, bool monsterSide, float reach) {
  // This is a copy of the list, so erasing from it leaves the factory's own units alone. A unit at
  // exactly `reach` stays in.
  auto units = MonsterFactory::getInstance().getSide(monsterSide);
  std::erase_if(units, [&](const MonsterBase* unit) {
    return !unit->alive || CalUtil::calTwoNodeDis(&centre, unit) > reach;
  });
  return units;
}

void stealth(BuffRecord& record, const BuffSource&) {
  record.sFunc = [](MonsterBase& holder, Node& stage) {
    EffectFactory::createHideEffect(holder);
    const auto vanish = [&holder] {
      // A monster disappears altogether, while a hero stays faintly visible at an opacity of 60
      // out of 255.
      if (holder.isMonsterSide()) {
        holder.setVisible(false);
      } else {
        holder.setOpacity(kStealthOpacity);
      }
      holder.hiding = holder.isHided = true;
    };
    performWithDelay(stage, vanish, kFadeIntoStealth);
  };
  record.eFunc = [](MonsterBase& holder) {
    // Resets both visibility and opacity, so it need not ask which of the two was changed at the
    // start.
    holder.setVisible(true);
    holder.setOpacity(255);
    holder.hiding = false;
    EffectFactory::createHideEffect(holder);
  };
}

// Only the look is set up here: two particle effects and a glow at the base of the body. The gain
// in speed is not applied in this function.
void attackSpeed(BuffRecord& record, const BuffSource&) {
  record.sFunc = [](MonsterBase& holder, Node& stage) {
    const auto sparkle = [&stage](std::string_view file, float y) {
      stage.addChild(AnimationUtil::createParticle(file, ParticlePosition::Grouped)).setPosition(0, y);
    };
    sparkle("battle/effect/particle_speedup_light.plist", -40);
    sparkle("battle/effect/particle_speedup_arrow.plist", -60);
    EffectFactory::createEffect(EffectConfig::AddASpeedBottom, stage)
        .setPosition(0, -holder.config.bodyH / 2);
  };
}

void penetration(BuffRecord& record, const BuffSource&) {
  record.sFunc = [](MonsterBase& holder, Node&) { holder.equipManager.setWeaponPenetrative(true); };
  // The switch sits on the holder's equipment and not on the stage, so it needs an end action of
  // its own.
  record.eFunc = [](MonsterBase& holder) { holder.equipManager.setWeaponPenetrative(false); };
}

void attackBoost(BuffRecord& record, const BuffSource&) {
  record.sFunc = [](MonsterBase&, Node& stage) {
    Sprite& aura = EffectFactory::createAddAttackEffect(stage);
    aura.setOpacity(200);
    aura.setScaleX(0.5f);
  };
}

void silence(BuffRecord& record, const BuffSource&) {
  record.sFunc = [](MonsterBase& holder, Node& stage) {
    Sprite& mark = EffectFactory::createSilentEffect(stage);
    mark.setPosition(0, figureHeight(holder) / 2 + mark.contentSize().height);
  };
}

void reflect(BuffRecord& record, const BuffSource&) {
  // Turns the percentage into a share, 30 into 0.3. This changes the record itself, so it must
  // happen just once for each record.
  record.effect /= 100;
  record.sFunc = [](MonsterBase& holder, Node& stage) {
    EffectFactory::createShieldEffect(holder, stage);
    // Monsters get only the picture; a hero also gets a real shield fixture on the body.
    if (holder.isMonsterSide()) return;
    const Rect figure = holder.skeletonNode->localBounds();
    Fixture shield = holder.body.addFixture(
        BodyFactory::createShieldShape(figure.width, figure.height, holder.config.headH / 2));
    // The fixture belongs to the holder's body, so it would outlast the buff if the stage's
    // cleanup did not destroy it.
    stage.on(NodeEvent::Cleanup, [shield]() mutable { shield.destroy(); });
  };
}

void healNearby(BuffRecord& record, const BuffSource&) {
  record.sFunc = [percent = record.effect](MonsterBase& holder, Node&) {
    BattleHud* hud = GameTools::getInstance().getUIBattle();
    // Reading the flag also clears it, so the certain full heal serves this one use, for each ally
    // in reach.
    const bool taught = hud && std::exchange(hud->isUseSkill9, false);
    for (MonsterBase* ally : unitsAround(holder, holder.isMonsterSide(), kHealReach))
      heal(*ally, taught || roll(100) < kFullHealBelowRoll ? 100 : percent);
  };
}

void rocketRing(BuffRecord& record, const BuffSource&) {
  record.sFunc = [chance = record.effect](MonsterBase& holder, Node&) {
    fireRing(holder);
    if (!holder.isMonsterSide() && rollPercent(chance))
      performWithDelay(
          holder.attacks(), [&holder] { fireRing(holder); }, kSecondVolleyDelay);
  };
}

void slow(BuffRecord& record, const BuffSource&) {
  record.sFunc = [](MonsterBase& holder, Node& stage) {
    Sprite& right = EffectFactory::createSlowDownEffect(stage);
    Sprite& left = EffectFactory::createSlowDownEffect(stage);
    const auto followFeet = [&holder, &right, &left] {
      right.setPosition(footOf(holder, "youjiao"));
      left.setPosition(footOf(holder, "zuojiao"));
    };
    // The feet move with the animation, so both marks are placed anew ten times a second. The
    // timer hangs on the same stage as the marks whose references it uses.
    StartNodeTimer(stage, followFeet, 0.1);
  };
}

// Poison bites once a second whether the holder moves or not; a wound bites up to five times a
// second, but only in motion.
void poison(BuffRecord& record, const BuffSource& source) { damageOverTime(record, source, 1, false); }

void wound(BuffRecord& record, const BuffSource& source) { damageOverTime(record, source, 0.2, true); }

void healOnKill(BuffRecord& record, const BuffSource&) {
  // Unlike the kinds above, this one sets sType, which files its action under kills.
  record.sType = BuffRoad::ShooterOnKill;
  record.sFunc = [percent = record.effect](MonsterBase& holder, Node&) { heal(holder, percent); };
}

void ammoOnKill(BuffRecord& record, const BuffSource&) {
  record.sType = BuffRoad::ShooterOnKill;
  record.sFunc = [percent = record.effect](MonsterBase& holder, Node&) {
    if (!holder.curWeapon) return;
    // The percentage becomes a share, 20 into 0.2, for the type of the weapon in hand. With no
    // weapon there is nothing to refill.
    holder.attr.addBulletCNumPerByType(holder.curWeapon->type, percent / 100);
    BattleHud* hud = GameTools::getInstance().getUIBattle();
    // The panel shows the player's figures, so a refill for another unit leaves it alone.
    if (hud && holder.isPlayer()) hud->updateHeroPanel();
  };
}

void lifeSteal(BuffRecord& record, const BuffSource&) {
  record.sFunc = [](MonsterBase& holder, Node& stage) { EffectFactory::createEatBloodEffect(holder, stage); };
}

void absorb(BuffRecord& record, const BuffSource&) {
  record.sFunc = [](MonsterBase&, Node& stage) { EffectFactory::createSuckEffect(stage); };
}

void healAll(BuffRecord& record, const BuffSource&) {
  record.sFunc = [percent = record.effect](MonsterBase& holder, Node&) {
    // The greatest float as reach lets each living unit of the side through, however far off.
    // Unlike healNearby, there is no chance of a full heal.
    for (MonsterBase* ally : unitsAround(holder, holder.isMonsterSide(), std::numeric_limits<float>::max()))
      heal(*ally, percent);
  };
}

}  // namespace dusk::BuffActions
