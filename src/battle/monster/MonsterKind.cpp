/*
 * Builds the common part of a monster in two stages and supplies the shared pieces of its combat.
 * The constructor reads the record's row, maps states to animation names and decides on a boss's
 * larger scale; `initSelf` then turns that into collision bits, a body, a skeleton and a delayed
 * clock. The scale has to be settled first, because body, head and crown are all measured from
 * `config`. Later, `update` code of derived kinds can call the small tick helpers at the end,
 * which share `attacking`, `shootTime` and `jumping`.
 */
#include "battle/monster/MonsterKind.h"

#include "battle/ai/MonsterAI.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "core/figures/SpineCache.h"
#include "core/global/Timers.h"
#include "core/state/Tables.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "rules/tables/JsonMgr.h"

namespace dusk {
namespace {

constexpr float kCrossFade = 0.1f;
constexpr std::string_view kFadedAnimations[] = {"idle", "walk", "jump"};
// A boss of a kind that also comes as a common monster is drawn larger, and crowned, so that the player knows
// it at once. Its body grows with the drawing; the jump is strengthened for the greater mass.
constexpr float kBossScale = 1.3f;
constexpr std::string_view kCrown = "battle/mark/boss_crown.png";
constexpr float kCrownClearance = 22;

bool fieldsCommonMonsters(int pathId) {
  return std::ranges::any_of(tables().Monster, [pathId](const MonsterRow& row) {
    return row.PathId == pathId && row.Type == static_cast<int>(Monster_Type::Normal);
  });
}

void enlarge(UnitConfig& config, float scale) {
  for (float* length : {&config.bodyW, &config.bodyH, &config.headW, &config.headH, &config.gunLength,
                        &config.gunAddX, &config.gunAddY})
    *length *= scale;
  // Lengths grow by the scale, but the mass of a flat body grows with its area. At 1.3 the impulse
  // is therefore multiplied by 1.69, not 1.3.
  config.jumpImpulse *= scale * scale;
}

}  // namespace

MonsterKind::MonsterKind(UnitDataRef record, Seconds wakeDelay)
    : MonsterBase(record, MonsterConfig(record->PathId)), m_wakeDelay(wakeDelay) {
  using enum Monster_States;
  aiModel = true;
  damage = data->Hurt;
  accuracy = data->Accuracy;
  animations = {{Stand, "idle"}, {Run, "walk"},     {Squat, "test"}, {Dead, "death"},
                {Jump, "jump"},  {RunJump, "jump"}, {Hurt, "gethit"}};
  if (monsterType == Monster_Type::Boss && fieldsCommonMonsters(data->PathId)) {
    figureScale = kBossScale;
    enlarge(config, kBossScale);
  }
}

void MonsterKind::initSelf() {
  initBits();
  initPhysics();
  createSkeletonWithData(SpineCache::getInstance().getMonsterSpineDataById(data->PathId));
  if (figureScale != 1) {
    auto& crown = add<Sprite>(kCrown);
    crown.setName("bossCrown");
    crown.setPosition(0, config.bodyH / 2 + config.headH + kCrownClearance);
  }
  setAnimation("idle", true);
  // The clocks start once, `m_wakeDelay` seconds after the set-up; until then the monster just
  // plays its idle loop.
  performWithDelay(
      *this, [this] { schedulerUpdate(); }, m_wakeDelay);
}

void MonsterKind::initBits() {
  categoryBits = ConstBitTypeMonster;
  // The bits are summed, which equals combining them only while each is a distinct single bit, so
  // adding one twice would corrupt the mask.
  maskBits = ConstBitTypeFloor + ConstBitTypeBullet;
  if (GameTools::getInstance().gameType() == GameType::BaseDefence) maskBits += ConstBitTypeBoard;
}

void MonsterKind::initPhysics() {
  createPhysicsBody();
  createPhysicsShape();
  if (!noHead) addHeadShap();
}

void MonsterKind::setAnimationMix() {
  // A mix is set per direction, so both idle to walk and walk to idle are needed: three names give
  // six ordered pairs.
  for (const std::string_view from : kFadedAnimations)
    for (const std::string_view to : kFadedAnimations)
      if (from != to) skeletonNode->setMix(from, to, kCrossFade);
}

MonsterBase* MonsterKind::lockMonster() {
  if (MonsterBase* hated = aiModel ? ai->lockHatredMonster() : nullptr) return hated;
  return nearestUnit(targetable(MonsterFactory::getInstance().getHeros()), position());
}

void MonsterKind::attack() {
  if (config.attackFunc) config.attackFunc(*this);
  appear();
}

void MonsterKind::updateBonesRotation() { bendBonesToAim(-1); }

void MonsterKind::keepWalking(Seconds interval, bool inTheAir) {
  const auto push = [this, inTheAir] {
    // `moving` is already true here; the repeated call is what renews the speed. Without
    // `inTheAir`, a jump in progress is left alone.
    if (alive && moving && (inTheAir || !jumping)) setMoving(true);
  };
  schedule(add(), push, interval);
}

void MonsterKind::fireThenPause(double elapsed) {
  if (!attacking) return;
  if (shootTime > 0) {
    // The tick that uses up the countdown does not fire; the next one does. With 0.5 left and
    // ticks of 0.17 the value goes 0.33, 0.16, -0.01, and the fourth tick shoots.
    shootTime -= elapsed;
    return;
  }
  attack();
  // Set after `attack`, so this pause replaces any `shootTime` that the attack itself has chosen.
  shootTime = getTotalShootDelay();
}

void MonsterKind::landIfLevel() {
  if (jumping && getYSpeed() == 0) jumpGround();
}

}  // namespace dusk
