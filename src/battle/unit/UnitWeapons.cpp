// How a unit aims, handles its guns and uses its skills.

#include "battle/ai/MonsterAI.h"
#include "battle/skill/MonsterBuff.h"
#include "battle/skill/MonsterSkill.h"
#include "battle/skill/SkillFactory.h"
#include "battle/unit/CalAttr.h"
#include "battle/unit/MonsterBase.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "core/audio/AudioUtil.h"
#include "core/global/Timers.h"
#include "engine/skeleton/SkeletonNode.h"
#include "player/CalUtil.h"
#include "ui/figures/SpineHelper.h"

namespace dusk {
namespace {

// Aim, guns and skills are handled here around a few shared fields. The aim angle attackDeg bends
// the bones of human units and places the muzzle. A change of gun goes through switchWeapon, which
// may start a reload that finishReload completes. Skills are addressed by slots counted from 1,
// and a slot outside the list yields null, which callers turn into false or 0.
BattleSkill* skillInSlot(UnitDataRecord& record, int slot) {
  return slot >= 1 && slot <= std::ssize(record.Skills) ? &record.Skills[slot - 1] : nullptr;
}

}  // namespace

void MonsterBase::setAttackDeg(float degrees) {
  attackDeg = degrees;
  if (config.human && skeletonNode) updateBonesRotation();
}

// The result runs from -1, straight down, to 1, straight up, whichever way the unit faces. Facing
// left, an aim of 135 becomes 45 and gives 0.5; facing right, 315 becomes -45 and gives -0.5.
float MonsterBase::aimElevation() const {
  float degrees = dir == -1 ? 180 - attackDeg : attackDeg;
  if (degrees >= 270) degrees -= 360;
  return std::clamp(degrees / 90, -1.f, 1.f);
}

void MonsterBase::bendBonesToAim(float sign) {
  bendBones({{"youshangbi", 70, 60}, {"shenti", 20, 30}, {"tou", 15, 15}, {"zuoshangbi", 90, 70}}, sign);
}

void MonsterBase::bendBones(std::initializer_list<AimBone> bones, float sign) {
  const float elevation = aimElevation();
  for (const AimBone& bone : bones)
    skeletonNode->setBoneRotation(bone.name, sign * elevation * (elevation > 0 ? bone.up : bone.down));
}

float MonsterBase::calAttackDegByGun() const {
  const Node* goal = ai->targetMonster();
  // Without a target the aim falls back to 0, level to the right.
  return goal ? static_cast<float>(CalUtil::calTwoPosDeg(getGunPos(), goal->position())) : 0;
}

Vec2 MonsterBase::getGunHeadPos() const {
  // The offset is mirrored by the facing, but the barrel is not, since the aim angle already tells
  // left from right.
  return inFront(config.gunAddX, config.gunAddY) + polar(config.gunLength, attackDeg);
}

Vec2 MonsterBase::getBonePos(std::string_view bone) const {
  return position() + skeletonNode->toParent().apply(skeletonNode->bonePosition(bone));
}

MonsterBase* MonsterBase::target() const { return ai->targetUnit(); }

float MonsterBase::targetDeg() const {
  return static_cast<float>(CalUtil::calTwoNodeDeg(this, ai->targetMonster()));
}

float MonsterBase::targetDis() const {
  return static_cast<float>(CalUtil::calTwoNodeDis(this, ai->targetMonster()));
}

double MonsterBase::getTotalShootDelay(double delay) const { return CalAttr::calAttackSpeed(*this, delay); }

double MonsterBase::getTotalAttackDamage(std::optional<double> base) {
  // A base of 0 is used as given; only a missing one falls back to the unit's own damage.
  return CalAttr::calAttackDamage(*this, base.value_or(damage));
}

double MonsterBase::weaponDamage() const { return curWeapon ? curWeapon->damage : damage; }

double MonsterBase::weaponAccuracy() const {
  return curWeapon ? GameMgr::unSecretVal(curWeapon->accuracy) : accuracy;
}

void MonsterBase::switchWeapon(std::optional<int> number) {
  equipManager.switchWeapon(number);
  // An empty gun starts reloading as soon as it is drawn, before its numbers are shown.
  checkIfBulletEmpty();
  updateBulletLabel();
}

void MonsterBase::setWeapon() {
  if (!curWeapon) return;
  animations = Monster_Animations(curWeapon->type);
  // The new gun brings its own animation set, so the current state is set again to use it.
  if (state) setState(*state);
  SpineHelper::exchangePartByTypeAndPathId(*skeletonNode, Constant::equipTypeOf(curWeapon->type),
                                           curWeapon->pathId);
}

bool MonsterBase::checkIfBulletEmpty() {
  if (!curWeapon || curWeapon->getCurBulletNum() > 0) return false;
  reloadBullet = true;
  // The gun is remembered because the one in hand may have changed by the time the clock ends.
  m_reloading = curWeapon;
  if (alive) skeletonNode->addAnimation(kAttackTrack, animationOf(Monster_States::AddBullet), false);
  // A new reload replaces a pending one, so the clock holds a single callback.
  m_reloadClock->stopAllActions();
  const auto done = [this] {
    finishReload();
    AudioUtil::playSoundById(SoundId::Reload);
  };
  performWithDelay(*m_reloadClock, done, curWeapon->reloadTime);
  return true;
}

void MonsterBase::finishReload() {
  m_reloadClock->stopAllActions();
  reloadBullet = false;
  // Taking the pointer out leaves null behind, so a repeated call fills no gun.
  if (GunBase* gun = std::exchange(m_reloading, nullptr)) gun->reloadBullet();
}

void MonsterBase::updateBulletLabel() const {
  BattleHud* hud = GameTools::getInstance().getUIBattle();
  if (!hud || !isPlayer() || !curWeapon) return;
  hud->updateBulletLabel(curWeapon->getCurBulletNum(), attr.getBulletCNumByType(curWeapon->type),
                         attr.getBulletTNumByType(curWeapon->type));
}

bool MonsterBase::useSkill(BattleSkill& skill) {
  // The buffs are built first and added last, after the skill's state has been updated.
  const BuffList buffs = SkillFactory::createSkillByData(skill, {*this});
  skillManager->updateSkillState(skill);
  for (const BuffRecord& record : buffs) buffManager->addBuff(record);
  return true;
}

bool MonsterBase::useSkillById(int slot) {
  BattleSkill* skill = skillInSlot(*data, slot);
  return skill && skillManager->userSkill(*skill);
}

double MonsterBase::getSkillCDTimeById(int slot) const {
  const BattleSkill* skill = skillInSlot(*data, slot);
  // An empty slot reads the same as a skill that is ready.
  return skill ? skill->time : 0;
}

double MonsterBase::getSkillMaxCDTimeById(int slot) const {
  const BattleSkill* skill = skillInSlot(*data, slot);
  return skill ? skill->CdTime : 0;
}

void MonsterBase::appear() {
  // A unit that is hit comes through here too, so a loss of hit points ends its stealth.
  if (hiding) buffManager->endBuffByType(Buff_Type::Stealth);
}

}  // namespace dusk
