// The player's commands, the automatic aim, and the choice of targets.

#include "battle/ai/MonsterAI.h"
#include "battle/hero/BulletLackMark.h"
#include "battle/hero/Hero.h"
#include "battle/world/MonsterFactory.h"
#include "core/global/Timers.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr float kAimStep = 10;
// This partner goes for the toughest enemy, the others for the nearest.
constexpr int kGiantSlayer = 3;

MonsterFactory::Units enemiesOf(const MonsterBase& unit) {
  return targetable(MonsterFactory::getInstance().getSide(!unit.isMonsterSide()));
}

}  // namespace

void Hero::answerMoving(bool on, int direction) {
  if (!takesCommands()) return;
  if (on) {
    setMovingDir(direction > 0 ? 1 : -1);
    // While he fires he walks backwards.
    if (!attacking && dir != movingDir) {
      setDirection(movingDir);
      aimLevel();
    }
  }
  setMoving(on);
}

void Hero::answerDegree(float degrees) { answerDegreeNoRevise(std::floor(degrees / kAimStep) * kAimStep); }

void Hero::answerDegreeNoRevise(float degrees) {
  if (!takesCommands()) return;
  setDirection(degrees > 90 && degrees <= 270 ? -1 : 1);
  setAttackDeg(degrees);
  m_lockRevise = false;
}

// The player's unit never thinks, which leaves its AI node free for this timer.
void Hero::setAttacking(bool on) {
  attacking = on;
  if (!isPlayer()) return;
  if (!on) {
    StopNodeTimer(ai);
    m_lockRevise = true;
    return;
  }
  autoReviseDeg();
  StartNodeTimer(
      *ai, [this] { autoReviseDeg(); }, config.thinkTime, true);
}

// It leaves alone an aim that the player is holding.
void Hero::autoReviseDeg() {
  if (!alive || (attacking && !m_lockRevise)) return;
  if (const MonsterBase* enemy = lockFrontMonster())
    setAttackDeg(static_cast<float>(CalUtil::calTwoNodeDeg(this, enemy)));
}

MonsterBase* Hero::lockFrontMonster() const {
  auto enemies = enemiesOf(*this);
  std::erase_if(enemies, [this](const MonsterBase* enemy) {
    return (enemy->position().x - position().x) * static_cast<float>(dir) <= 0 || !ai->longAttackTest(*enemy);
  });
  return nearestUnit(enemies, position());
}

MonsterBase* Hero::lockMonster() {
  const auto enemies = enemiesOf(*this);
  if (data->Id != kGiantSlayer || enemies.empty()) return nearestUnit(enemies, position());
  return *std::ranges::max_element(enemies, {},
                                   [](const MonsterBase* enemy) { return enemy->attr.getMaxHp(); });
}

void Hero::showBulletLack() {
  if (!m_bulletLack && BulletLackMark::isWanted()) m_bulletLack = &addChild(make<BulletLackMark>(*this), 2);
}

void Hero::hideBulletLack() {
  if (m_bulletLack) m_bulletLack->removeFromParent();
}

}  // namespace dusk
