// A hero's death and revival.

#include "battle/hero/Hero.h"
#include "battle/skill/EffectFactory.h"
#include "battle/unit/BloodBar.h"
#include "battle/weapon/AttackNode.h"
#include "battle/world/GameTools.h"
#include "core/global/Timers.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

constexpr Vec2 kDeathImpulse{300, 200};
constexpr float kDeathDamping = 2;
constexpr Seconds kOpponentCorpseTime = 2;
constexpr Seconds kGameOverDelay = 1;

// On the scene's clock, which goes on while the battle is paused.
void loseBattleSoon() {
  const auto lose = [control = Handle(GameTools::getInstance().getGameControl())] {
    if (control) control->gameOver();
  };
  performWithDelay(Director::getInstance().runningScene(), lose, kGameOverDelay);
}

}  // namespace

void Hero::dead(const AttackNode* hitter) {
  if (!alive) return;
  beginDeath();
  body.setLinearDamping(kDeathDamping);
  if (hitter) body.applyImpulse(kDeathImpulse * Vec2{position().x < hitter->owner.x() ? -1 : 1, 1});
  if (isPlayer()) return loseBattleSoon();
  performWithDelay(
      *this, [this] { removeSelf_(); }, isMonsterSide() ? kOpponentCorpseTime : kCorpseTime);
}

// A partner stays registered, lying where he fell, until he is revived.
void Hero::removeSelf_() {
  if (identity != Monster_Identity::Friend) return MonsterBase::removeSelf_();
  body.reset();
  if (BattleHud* hud = GameTools::getInstance().getUIBattle()) hud->reloadHead(data->Id);
}

void Hero::revive() {
  if (alive || std::exchange(m_reviving, true)) return;
  stopAllActions();
  if (isPlayer()) {
    buildFigure();
    setWeapon();
  } else {
    buildBody(position());
  }
  skeletonNode->setAnimation(kBodyTrack, animationOf(Monster_States::Stand), true);
  skeletonNode->setOpacity(0);
  EffectFactory::createFuhuoEffect(*this, [this] { finishRevival(); });
}

void Hero::finishRevival() {
  m_reviving = false;
  alive = true;
  animation.clear();
  skeletonNode->setOpacity(255);
  schedulerUpdate();
  body.setLinearDamping(0);
  // The stick may have been let go while he took no commands; one that is still held moves him again.
  moving = false;
  setDirection(1);
  aimLevel();
  finishReload();
  attr.addHpPer(100);
  if (bloodBar) bloodBar->setVisible(true);
}

}  // namespace dusk
