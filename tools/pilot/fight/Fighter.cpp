#include "pilot/fight/Fighter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <tuple>
#include <utility>

#include "battle/hero/Hero.h"
#include "battle/monster/boss/MonsterMachine.h"
#include "battle/monster/special/MonsterDicephaly.h"
#include "battle/monster/special/MonsterSnake.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/Prop.h"
#include "battle/world/PropFactory.h"
#include "engine/skeleton/SkeletonNode.h"
#include "pilot/fight/Dodging.h"
#include "pilot/fight/Gunnery.h"

namespace dusk::pilot {
namespace {

constexpr std::array kHealingSkills{9, 18};
constexpr int kFrenzySkill = 8;
// Where the decisions about the skill buttons are kept, and those about the big skill and the potion.
constexpr std::size_t kSkillButtons = 4;
constexpr std::size_t kBigSkill = kSkillButtons;
constexpr std::size_t kPotion = kSkillButtons + 1;
constexpr double kLowAmmunition = 0.25;  // of the gun's capacity

constexpr float kComfort = 190;          // the least gap to an enemy's side
constexpr float kFireballComfort = 620;  // any nearer, and there is no time to jump
constexpr float kSameLevel = 150;
constexpr float kBeamClearance = 160;  // that a jump must rise to, over a beam at his height
constexpr float kCornered = 60;
constexpr Seconds kRetreatTime = 0.2;
constexpr Seconds kBreakOutTime = 1.1;
constexpr float kArrived = 18;
constexpr float kLootOnTheWay = 300;
constexpr float kLootWorthAWalk = 1200;
constexpr float kAnywhere = 1e6;
constexpr Seconds kHeldOff = 10;
constexpr float kVantageStep = 32;

Map& map() { return GameTools::getInstance().map(); }
bool playing(GameType type) { return GameTools::getInstance().gameType() == type; }
MonsterFactory::Units enemies() { return targetable(MonsterFactory::getInstance().getMonsters()); }

bool isUnarmed(const Hero& hero) {
  return hero.curWeapon && Gunnery::roundsFor(hero, *hero.curWeapon) == 0 &&
         hero.buff(Buff_Type::UnlimitedAmmo) == 0;
}

// The two-headed giant warns of its healing by winding up and showing its heads. A player holds fire from
// then on: shots still on their way when it starts, and wounds that bite on, would heal it.
bool warnsOfHealing(const MonsterBase& enemy) {
  if (!dynamic_cast<const MonsterDicephaly*>(&enemy) || !enemy.skeletonNode) return false;
  const std::string_view shown = enemy.skeletonNode->currentAnimation(kHurtTrack);
  return shown == "attack4" || shown == "show";
}

bool isHealedByHits(const MonsterBase& enemy) {
  return enemy.lossFrom(1) < 0 || enemy.buff(Buff_Type::Absorb) != 0 || warnsOfHealing(enemy);
}

bool isMachine(const MonsterBase& enemy) { return dynamic_cast<const MonsterMachine*>(&enemy) != nullptr; }
bool isSnake(const MonsterBase& enemy) { return dynamic_cast<const MonsterSnake*>(&enemy) != nullptr; }

float comfortFrom(const Hero& hero, const MonsterBase& enemy) {
  return isMachine(enemy) ? kFireballComfort : std::min(kComfort, Gunnery::reachOf(hero) / 2);
}

std::vector<Vec2> supplyPoints(bool filledOnly) {
  std::vector<Vec2> places;
  for (const SupplyPoint& point : map().getFoodObjects()) {
    if (point.prop || !filledOnly) places.push_back(point.position);
  }
  return places;
}

Vec2 turned(Vec2 direction, float degrees) {
  if (degrees == 0) return direction;
  const float radians = glm::radians(degrees);
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {direction.x * cos - direction.y * sin, direction.x * sin + direction.y * cos};
}

}  // namespace

Fighter::Fighter(Handling handling, unsigned seed)
    : m_handling(handling),
      m_walker(m_hands, map()),
      m_decisions{Notice(handling.hesitation), Notice(handling.hesitation), Notice(handling.hesitation),
                  Notice(handling.hesitation), Notice(handling.hesitation), Notice(handling.reaction)},
      m_wander(handling.aimWander, seed) {}

void Fighter::act() {
  const Hero* hero = GameTools::getInstance().getHero();
  if (!hero || !hero->alive) return letGo();
  const bool allSpent = m_allSpent(hero->attr.isAllBulletNumLack(), kFrameTime);
  m_mindsAmmunition = !m_handling.ammunitionComesToMind || allSpent;
  const MonsterBase* target = shoot(*hero);
  move(*hero, target);

  m_untilNextTap -= kFrameTime;
  if (m_untilNextTap > 0 || map().door()) return;
  m_untilNextTap = m_handling.tapPause;
  chooseGun(*hero);
  useSkillsAndItems(*hero, target != nullptr);
}

// --- Shooting

const MonsterBase* Fighter::shoot(const Hero& hero) {
  // The base is defended against whoever is nearest to its gate, which is at the left.
  const Vec2 centre = playing(GameType::BaseDefence) ? Vec2(0, hero.position().y) : hero.position();
  MonsterFactory::Units inSight = enemies();
  std::erase_if(inSight, [&](const MonsterBase* enemy) { return !Gunnery::spotToHit(hero, *enemy); });
  const MonsterBase* target = nearestUnit(inSight, centre);
  // A slow hand stays on what it has found, while that stays in sight.
  if (m_handling.reaction > 0) {
    const auto held = std::ranges::find(inSight, m_aimedAt, &MonsterBase::mId);
    if (m_aimedAt != 0 && held != inSight.end()) target = *held;
  }
  // A snake answers her wounds with a beam that must be jumped, so she is hurt only from where he can jump.
  if (target && isSnake(*target) && !m_walker.hasHeadroom(hero, kBeamClearance)) target = nullptr;
  // A new target takes a moment to find, and the aim to come round to it.
  const int aimedAt = target ? target->mId : 0;
  m_aimingFor = aimedAt == m_aimedAt ? m_aimingFor + kFrameTime : 0;
  m_aimedAt = aimedAt;
  const float wander = m_wander.next(kFrameTime);

  std::optional<Vec2> shot;
  if (target && !isHealedByHits(*target) && m_aimingFor >= m_handling.reaction) {
    const Vec2 velocity = m_handling.leadsTargets ? Vec2(target->getXSpeed() * PTM_RATIO, 0) : Vec2(0, 0);
    shot = turned(Gunnery::aimAt(hero, *Gunnery::spotToHit(hero, *target), velocity), wander);
  } else if (playing(GameType::FlyingGoods) && !map().door()) {
    shot = Gunnery::safeShotAtCoin(hero);
  } else {
    shot = shotAtNothing(hero);
  }

  if (shot && !isUnarmed(hero)) {
    m_hands.fire(*shot);
    m_lastShot = shot;
  } else {
    m_hands.ceaseFire();
  }
  return target;
}

std::optional<Vec2> Fighter::shotAtNothing(const Hero& hero) const {
  const MonsterFactory::Units all = enemies();
  if (!m_handling.firesAtNothing || map().door() || all.empty()) return std::nullopt;
  // Even a newcomer sees that his shots heal one of them, and stops spraying.
  if (std::ranges::any_of(all, [](const MonsterBase* enemy) { return isHealedByHits(*enemy); }))
    return std::nullopt;
  return m_lastShot.value_or(Vec2(static_cast<float>(hero.dir), 0));
}

void Fighter::chooseGun(const Hero& hero) {
  if (hero.isCard || !hero.curWeapon) return;
  // Changing to a gun is also what reloads it after it has run dry.
  const bool dry = hero.curWeapon->getCurBulletNum() == 0 && !hero.reloadBullet && !isUnarmed(hero);
  const GunBase* best = Gunnery::bestGun(hero, playing(GameType::FlyingGoods));
  const bool wantsAnother =
      m_handling.picksGuns ? hero.curWeapon != best : isUnarmed(hero) && Gunnery::roundsFor(hero, *best) > 0;
  if (dry || wantsAnother) m_hands.tap("Button_ChangeGunBg");
}

void Fighter::useSkillsAndItems(const Hero& hero, bool engaged) {
  const double hpPercent = hero.attr.getHpPercent();
  std::size_t slot = 0;
  for (const BattleSkill& skill : hero.data->Skills) {
    const bool heals = std::ranges::count(kHealingSkills, skill.SkillId) > 0;
    const bool wanted = heals ? hpPercent < m_handling.healBelow
                              : engaged && (skill.SkillId == kFrenzySkill || !isUnarmed(hero));
    const std::string button = fmt::format("Button_Skill{}", slot + 1);
    if (tapWhenDecided(m_decisions[std::min(slot++, kSkillButtons - 1)], wanted, button)) return;
  }
  if (tapWhenDecided(m_decisions[kPotion], hpPercent < m_handling.potionBelow, "Image_BloodAddBg")) return;
  if (!engaged) return;
  if (tapWhenDecided(m_decisions[kBigSkill], hero.anger >= MaxAnger, "Button_Skill4")) return;
  if (m_mindsAmmunition && isUnarmed(hero) && supplyPoints(true).empty()) m_hands.tap("Image_BulletAddBg");
}

bool Fighter::tapWhenDecided(Notice& decision, bool wanted, std::string_view control) {
  return decision(wanted, m_handling.tapPause) && m_hands.tap(control);
}

// --- Moving

void Fighter::move(const Hero& hero, const MonsterBase* target) {
  const bool goalMet = map().door() != nullptr;
  if (playing(GameType::MeteorRain)) {
    if (const auto way = dodgeMeteors(hero, goalMet ? map().getDoorPos().x : map().size().width / 2);
        way || !goalMet)
      return m_walker.run(hero, way.value_or(0));
  }
  const auto step = m_evader.advise(hero, pressingOn(hero, target));
  const bool evades = m_peril(step.has_value(), kFrameTime);
  // Perils that keep coming, as a wind caster's tornadoes do, hold off for good one who backs away from each.
  // Once they have kept every enemy out of his reach for a while, he stops backing away for the rest of the
  // battle: he jumps them on his way to a spot that he can shoot from.
  m_heldOff = target ? 0 : m_heldOff + (evades ? kFrameTime : 0);
  m_pressesOn = m_pressesOn || m_heldOff > kHeldOff;
  if (evades) {
    m_walker.runUpToObstacle(hero, step->direction);
    if (step->jump) m_hands.tap("Button_Jump");
    return;
  }
  if (goalMet) {
    if (!enemies().empty() || !collectLoot(hero, kAnywhere))
      m_walker.goTo(hero, map().getDoorPos(), kArrived);
    return;
  }
  if (fetchAmmunition(hero, target != nullptr)) return;
  if (playing(GameType::BaseDefence) || playing(GameType::FlyingGoods))
    return m_walker.goTo(hero, map().getBirthPos(), kArrived);

  const bool lootOnlyOnTheWay = target && !m_handling.runsForLoot;
  if (keepDistance(hero) || collectLoot(hero, lootOnlyOnTheWay ? kLootOnTheWay : kLootWorthAWalk)) return;
  if (const auto prey = target ? std::nullopt : huntingGround(hero))
    m_walker.goTo(hero, *prey, kArrived);
  else
    m_walker.run(hero, 0);
}

int Fighter::pressingOn(const Hero& hero, const MonsterBase* target) {
  if (!m_pressesOn) return 0;
  if (target) return target->position().x > hero.position().x ? 1 : -1;
  const auto prey = huntingGround(hero);
  return prey ? m_walker.headingTo(hero, *prey) : 0;
}

std::optional<Vec2> Fighter::huntingGround(const Hero& hero) {
  const MonsterFactory::Units all = enemies();
  if (all.empty()) return std::nullopt;
  const MonsterBase* prey = std::ranges::min(
      all, {}, [&](const MonsterBase* enemy) { return m_walker.distanceTo(hero, enemy->position()); });
  if (!m_pressesOn) return prey->position();
  return vantageOver(hero, *prey).value_or(prey->position());
}

// The nearest spot that he could hit it from, with room to jump, and off its floor if he can: what it sends
// rolling comes along its floor.
std::optional<Vec2> Fighter::vantageOver(const Hero& hero, const MonsterBase& prey) {
  if (m_vantage && m_vantage->prey == prey.mId &&
      glm::distance(m_vantage->preyAt, prey.position()) < kVantageStep)
    return m_vantage->spot;
  const Vec2 half{hero.config.bodyW / 2, (hero.config.bodyH + hero.config.headH) / 2};
  const float standing = hero.position().y - hero.getMinY();
  const int preysFloor = m_walker.floorOf(prey).id;
  std::optional<Vec2> best;
  std::pair<bool, float> bestRank;
  for (const auto& [id, floor] : map().floorObjs()) {
    if (id <= 0 || !floor.isRect) continue;
    const float top = floor.pointLeft.y;
    for (float x = floor.pointLeft.x + half.x; x <= floor.pointRight.x - half.x; x += kVantageStep) {
      const Vec2 middle{x, top + half.y + 1};
      const Vec2 spot{x, top + standing};
      if (!m_walker.hasRoomFor(middle, half) || m_walker.meetsCeiling(middle, half, kBeamClearance, 0) ||
          !Gunnery::spotToHit(hero, spot, prey))
        continue;
      const std::pair rank{id == preysFloor, m_walker.distanceTo(hero, spot)};
      if (!best || rank < bestRank) std::tie(best, bestRank) = std::pair(spot, rank);
    }
  }
  m_vantage = Vantage{prey.mId, prey.position(), best};
  return best;
}

// A shot starts at the muzzle, so an enemy at arm's length cannot even be hit.
bool Fighter::keepDistance(const Hero& hero) {
  m_dashLeft -= kFrameTime;
  if (m_dashLeft <= 0) {
    MonsterFactory::Units close = enemies();
    std::erase_if(close, [&](const MonsterBase* enemy) {
      const Vec2 offset = enemy->position() - hero.position();
      const float comfort = comfortFrom(hero, *enemy);
      return std::abs(offset.x) - enemy->config.bodyW / 2 > comfort ||
             (!isMachine(*enemy) && std::abs(enemy->getMinY() - hero.getMinY()) > kSameLevel) ||
             !Gunnery::spotToHit(hero, *enemy);
    });
    const MonsterBase* threat = nearestUnit(close, hero.position());
    if (!m_threat(threat != nullptr, kFrameTime)) return false;

    const int away = threat->position().x > hero.position().x ? -1 : 1;
    const bool cornered = m_walker.roomAhead(hero, away) < kCornered;
    m_dashDir = cornered ? -away : away;
    m_dashLeft = cornered ? kBreakOutTime : kRetreatTime;
    if (cornered) m_hands.tap("Button_Jump");
  }
  m_walker.run(hero, m_dashDir);
  return true;
}

bool Fighter::fetchAmmunition(const Hero& hero, bool engaged) {
  const GunBase* gun = hero.curWeapon;
  if (!gun || hero.isCard || !m_mindsAmmunition) return false;
  const double share = engaged ? kLowAmmunition / 2 : kLowAmmunition;
  if (Gunnery::roundsFor(hero, *gun) > share * hero.attr.getBulletTNumByType(gun->type)) return false;
  const std::optional<Vec2> box = nearest(hero, supplyPoints(true));
  if (box) m_walker.goTo(hero, *box, kArrived);
  return box.has_value();
}

bool Fighter::collectLoot(const Hero& hero, float within) {
  std::vector<Vec2> places;
  for (const Prop* prop : PropFactory::getInstance().getProp()) {
    if (prop->touchGround) places.push_back(prop->position());
  }
  const std::optional<Vec2> loot = nearest(hero, places);
  if (!loot || m_walker.distanceTo(hero, *loot) > within) return false;
  m_walker.goTo(hero, *loot, kArrived);
  return true;
}

std::optional<Vec2> Fighter::nearest(const Hero& hero, const std::vector<Vec2>& places) const {
  if (places.empty()) return std::nullopt;
  return std::ranges::min(places, {}, [&](Vec2 place) { return m_walker.distanceTo(hero, place); });
}

}  // namespace dusk::pilot
