// A hero's construction, tick and gunfire.

#include "battle/hero/Hero.h"

#include "battle/unit/Dice.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/world/BattleCamera.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/UIGame.h"
#include "core/figures/SpineCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "ui/figures/SpineHelper.h"

namespace dusk {
namespace {

constexpr Seconds kPartnerGunTime = 15;
constexpr Seconds kComboTime = 2;
constexpr int kAngerPerHit = 1;
constexpr int kAngerPerKill = 30;
constexpr float kSquatDrop = 30;

// Adding flags works as a bitwise OR only while each flag is a distinct bit and appears once. A
// flag added twice would carry into another bit, so check kPartnerMask before extending
// kPlayerMask.
constexpr int kOpponentMask = ConstBitTypeFloor + ConstBitTypeBullet;
constexpr int kPartnerMask = ConstBitTypeFloor + ConstBitTypeMBullet + ConstBitTypeGouzi;
constexpr int kPlayerMask =
    kPartnerMask + ConstBitTypeProp + ConstBitTypeDoor + ConstBitTypeBoard + ConstBitTypeLift;

struct CrossFade {
  std::string_view from, to;
  float seconds;
};
// A pair covers one direction only: run to idle is listed, idle to run is not.
constexpr CrossFade kCrossFades[] = {
    {"run_zdbq", "generalidle_zdbq", 0.1f},    {"run_zdbq", "jump_zdbq", 0.1f},
    {"jump_zdbq", "generalidle_zdbq", 0.1f},   {"rifleshoot_zdbq", "generalidle_zdbq", 0.1f},
    {"rifleshoot_zdbq", "run_zdbq", 0.1f},     {"gethit_zdbq", "generalidle_zdbq", 0.1f},
    {"generalidle_zdbq", "gethit_zdbq", 0.1f}, {"squatwalk_zdbq", "squat_zdbq", 0.2f},
    {"squat_zdbq", "squatwalk_zdbq", 0.2f},
};

struct Muzzle {
  float length, forward, up;
};

constexpr Muzzle muzzleOf(GunType gun) {
  switch (gun) {
    case GunType::PistolGun: return {60, 0, 35};
    case GunType::GatlinGun: return {120, 20, -5};
    case GunType::RocketGun: return {90, 0, 65};
    case GunType::SniperGun: return {120, 0, 25};
    default: return {110, 0, 25};
  }
}

}  // namespace

// The record is copied here, not moved: the order in which arguments are evaluated is not fixed,
// and HeroConfig() still has to read the Id from it.
Hero::Hero(UnitDataRef record) : Hero(record, HeroConfig(record->Id)) {}

Hero::Hero(UnitDataRef record, const UnitConfig* row)
    : MonsterBase(std::move(record), row), m_changeGunTime(kPartnerGunTime) {
  hero = true;
  // Read from `data`, since `record` has been moved from by now.
  aiModel = data->aiModel;
  config.human = true;
  if (isMonsterSide()) monsterType = Monster_Type::Boss;
}

// The collision bits are chosen before buildBody() makes the shapes, and the figure exists before
// the state and the weapon are set. Side is tested before isPlayer(), so an opponent gets the
// opponent's mask in any case.
void Hero::initSelf() {
  categoryBits = isMonsterSide() ? ConstBitTypeMonster : ConstBitTypeHero;
  maskBits = isMonsterSide() ? kOpponentMask : isPlayer() ? kPlayerMask : kPartnerMask;
  buildBody(std::nullopt);
  buildFigure();
  setAttackDeg(0);
  schedulerUpdate();
  setState(Monster_States::Stand);
  if (!isMonsterSide()) createBloodPro();
  switchWeapon(1);
}

// initSelf() gives no place. revive() calls this again for a partner, whose body removeSelf_() has
// reset, and passes the spot where he lies.
void Hero::buildBody(std::optional<Vec2> place) {
  createPhysicsBody(place);
  createPhysicsShape();
  addHeadShap();
}

void Hero::buildFigure() {
  createSkeletonWithData(SpineCache::getInstance().getHeroSpineDataById(data->resId));
  skeletonNode->setSkin(SpineHelper::kHeroSkin);
  // This also runs when the player is revived. A hurt animation cut short by the new skeleton
  // would not report its end, and a flag left set would keep hurt() from playing it again.
  m_hiting = false;
  skeletonNode->animationEnded.connect(*this, [this](int track, const std::string&) {
    if (track == kHurtTrack) m_hiting = false;
  });
  if (identity != Monster_Identity::Friend) reloadEquip();
}

void Hero::setAnimationMix() {
  for (const CrossFade& fade : kCrossFades) skeletonNode->setMix(fade.from, fade.to, fade.seconds);
}

// A costume covers all other clothes on its own skeleton; elsewhere the other clothes show, in the cut of the
// wearer's skeleton. Partners are not dressed.
void Hero::reloadEquip() {
  const auto& worn = data->fashionCloth;
  if (const auto costume = worn.find(EQUIP_TYPE::CLOTH);
      costume != worn.end() && SpineHelper::getHeroSpineIdByFashionId(costume->second) == data->resId)
    return SpineHelper::exchangeFashionByPathId(*skeletonNode, costume->second);
  for (const auto& [slot, pathId] : worn) {
    if (slot == EQUIP_TYPE::CLOTH || slot == EQUIP_TYPE::PROTECTCLOTH) continue;
    SpineHelper::exchangePartByTypeAndPathId(*skeletonNode, static_cast<Constant::EquipType>(slot), pathId,
                                             data->resId);
  }
}

void Hero::update() {
  const double elapsed = config.updateTime;
  updateFiring();
  if (!aiModel && !moving) resetXSpeed();
  updateRecovery();
  countDownStopTime(elapsed);
  // The time is lowered only while it is above zero, so the combo is cleared once, on the tick it
  // runs out, and not on each tick after that.
  if (m_comboTime > 0 && (m_comboTime -= elapsed) <= 0) clearComboNum();
  if (identity == Monster_Identity::Friend && (m_changeGunTime -= elapsed) <= 0) {
    switchWeapon();
    m_changeGunTime = kPartnerGunTime;
  }
}

// The countdown goes on after the trigger is let go, so tapping is no faster than holding.
void Hero::updateFiring() {
  if (!attacking && shootTime <= 0) return;
  // The tick that brings the countdown to zero does not fire; the next one does. With a delay of
  // two ticks, a shot on tick 0 is followed by one on tick 3. During a reload the countdown may
  // run below zero, so a held trigger fires on the first tick after it.
  if (shootTime > 0 || reloadBullet) {
    shootTime -= config.updateTime;
    return;
  }
  attack();
  shootTime = getTotalShootDelay();
}

// The first recovery comes after AutoRecoveryTime without a hit or shot, as delayRecovery()
// restarts that wait. Later ones follow at the shorter-term setting recoveryDelay until the next
// interruption.
void Hero::updateRecovery() {
  if (m_recoveryTime > 0) {
    m_recoveryTime -= config.updateTime;
    return;
  }
  recoveryHp();
  m_recoveryTime = MonsterAttr::recoveryDelay;
}

void Hero::attack() {
  if (ice || !curWeapon) return;
  // Comes before fire(), so even an attempt that the weapon refuses puts off recovery.
  delayRecovery();
  if (!curWeapon->fire(getGunHeadPos(), attackDeg)) return;

  const GameTools& tools = GameTools::getInstance();
  const double homingChance = buff(Buff_Type::TrackingShot);
  if (homingChance != 0 && tools.gameType() != GameType::FlyingGoods && roll(100) < homingChance)
    BulletFactory::createTraceBullet(*this);
  appear();
  if (UIGame* view = tools.getGameView(); view && isPlayer() && !moving && !jumping) view->camera().shake();
}

void Hero::runAttackAction() { playOnce(animationOf(Monster_States::Shoot)); }

// The barrel length turns with the aim, while the forward and up offsets do not. Squatting lowers
// a pistol's 35 to 35 - 30 = 5 and a Gatling's -5 to -35. With no weapon the rifle's default row
// is used.
Vec2 Hero::getGunHeadPos() const {
  const Muzzle muzzle = muzzleOf(curWeapon ? curWeapon->type : GunType::RifleGun);
  return inFront(muzzle.forward, muzzle.up - (squating ? kSquatDrop : 0)) + polar(muzzle.length, attackDeg);
}

void Hero::updateBonesRotation() { bendBonesToAim(1); }

// Recovery is put off before the early return, so hits that show no reaction count too. m_hiting
// stays set until the animation's end is reported in buildFigure(), which keeps rapid hits from
// restarting it.
void Hero::hurt() {
  delayRecovery();
  if (m_hiting || squating) return;
  playOnce(animationOf(Monster_States::Hurt), kHurtTrack);
  m_hiting = true;
}

// A kill is worth 30 in place of the 1 for a hit, not on top of it: five hits and then a kill add
// 5 + 30 = 35, up to MaxAnger.
void Hero::scoreHit(bool killed) {
  anger = std::min(anger + (killed ? kAngerPerKill : kAngerPerHit), MaxAnger);
  if (killed) addComboNum();
  if (BattleHud* hud = GameTools::getInstance().getUIBattle()) hud->updateHeroAnger(anger);
}

// Each call restarts the two seconds, so kills at 0, 1.5 and 3 seconds make a combo of 3 although
// the first and last are further apart than that.
void Hero::addComboNum(int kills) {
  combo += kills;
  m_comboTime = kComboTime;
  if (BattleHud* hud = GameTools::getInstance().getUIBattle()) hud->showComboNum(combo);
}

void Hero::clearComboNum() {
  combo = 0;
  m_comboTime = 0;
  if (BattleHud* hud = GameTools::getInstance().getUIBattle()) hud->hideComboNum();
}

}  // namespace dusk
