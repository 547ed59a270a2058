/*
 * Names the battle's effect sheets as compile-time constants, in two groups that each end in a
 * kAll array of the group's names. Code that wants one effect uses its constant, and code that
 * handles a whole group can walk kAll. The two kAll arrays are separate, so covering every sheet
 * named here takes both.
 */
#pragma once

#include <array>

// The battle's effect sheets. The name N stands for "battle/effect/N.plist" with the frames "N_001.png"
// onward.
namespace dusk {

namespace EffectConfig {
inline constexpr const char* AddASpeed = "effect_add_attspeed";
inline constexpr const char* AddASpeedBottom = "effect_speedup_bottom";
inline constexpr const char* AddAttack = "effect_add_attack";
inline constexpr const char* AddBlood = "effect_add_blood";
inline constexpr const char* Arrow = "effect_arrow";
inline constexpr const char* BattleRes = "battle_res";
inline constexpr const char* BulletLack = "bullet_lack";
inline constexpr const char* Bullets = "bullets";
inline constexpr const char* EatBlood = "effect_eat_blood";
// The constant and the sheet can be spelt differently: these frames are "effect_door_001.png"
// onward, while ProtectDoor has a sheet of its own.
inline constexpr const char* EndDoor = "effect_door";
inline constexpr const char* Flash = "flash";
inline constexpr const char* Fuhuo = "effect_fuhuo";
inline constexpr const char* Hide = "hide";
inline constexpr const char* Hudun = "effect_hudun";
inline constexpr const char* KillNum = "kill_num";
inline constexpr const char* LiftFire = "effect_lift_fire";
inline constexpr const char* Light = "light";
inline constexpr const char* MissileBomb = "effect_baozha1";
inline constexpr const char* Poison = "effect_poison";
inline constexpr const char* ProtectDoor = "protect_door";
inline constexpr const char* RocketBomb = "effect_baozha";
inline constexpr const char* SlowDown = "effect_slow";
inline constexpr const char* Suck = "effect_suck";
inline constexpr const char* ZaijuBaozha = "zaiju_baozha";
inline constexpr const char* ZaijuShow = "effect_zaiju";

// Kept by hand: a name added above is not in the array until it is listed here too. The array's
// size follows from the list, now 25 entries for 25 names. The elements are pointers, so compare
// them as text, not with ==.
inline constexpr std::array kAll{
    AddASpeed, AddASpeedBottom, AddAttack,  AddBlood, Arrow, BattleRes,   BulletLack, Bullets, EatBlood,
    EndDoor,   Flash,           Fuhuo,      Hide,     Hudun, KillNum,     LiftFire,   Light,   MissileBomb,
    Poison,    ProtectDoor,     RocketBomb, SlowDown, Suck,  ZaijuBaozha, ZaijuShow};
}  // namespace EffectConfig

// Those of particular monsters and attacks.
namespace EffectConfigLin {
// In this group each constant is spelt exactly like its sheet, so renaming a sheet means changing
// the value, and the constant too if the two are to stay alike.
inline constexpr const char* bullet_bz_spider1 = "bullet_bz_spider1";
inline constexpr const char* bullet_spider1 = "bullet_spider1";
inline constexpr const char* effect_baozha2 = "effect_baozha2";
inline constexpr const char* effect_baozha4 = "effect_baozha4";
inline constexpr const char* effect_baozha5 = "effect_baozha5";
inline constexpr const char* effect_fire_blast = "effect_fire_blast";
// This name is the beginning of the next one. The underscore before the number keeps their frames
// apart: "effect_ice_baozha_001.png" against "effect_ice_baozha1_001.png".
inline constexpr const char* effect_ice_baozha = "effect_ice_baozha";
inline constexpr const char* effect_ice_baozha1 = "effect_ice_baozha1";
inline constexpr const char* effect_ljf = "effect_ljf";
inline constexpr const char* effect_ljf_hurt = "effect_ljf_hurt";
inline constexpr const char* effect_shandian = "effect_shandian";
inline constexpr const char* effect_yujing = "effect_yujing";
inline constexpr const char* effect_zhizhuwan = "effect_zhizhuwan";
inline constexpr const char* guangsu = "guangsu";

// Must list every name of this group, now 14, and comes after them because an initialiser can use
// only what is already declared.
inline constexpr std::array kAll{
    bullet_bz_spider1, bullet_spider1,    effect_baozha2,     effect_baozha4, effect_baozha5,
    effect_fire_blast, effect_ice_baozha, effect_ice_baozha1, effect_ljf,     effect_ljf_hurt,
    effect_shandian,   effect_yujing,     effect_zhizhuwan,   guangsu};
}  // namespace EffectConfigLin

}  // namespace dusk
