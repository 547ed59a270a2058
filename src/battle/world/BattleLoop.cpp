#include "battle/world/BattleLoop.h"

#include "battle/unit/MonsterBase.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/ContactRouter.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/PropFactory.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace dusk {
namespace {

// Imprecise, which boxes on flat floors put up with.
constexpr int kSolverIterations = 1;

void followBodies(const MonsterFactory::Units& units) {
  for (MonsterBase* unit : units) {
    if (!unit->body) continue;
    unit->setPosition(unit->body.position());
    ContactRouter::landIfResting(*unit);
  }
}

}  // namespace

BattleLoop::BattleLoop() {
  BodyFactory::createWorld();
  MonsterFactory::getInstance().clear();
  PropFactory::getInstance().clear();
  GameTools::getInstance().setGameLoop(*this);
  // The scheduler runs after the frame's actions and before bullets and camera take their places.
  Director::getInstance().scheduler().schedule(*this, 0, [this](Seconds) { step(); });
}

void BattleLoop::step() {
  if (m_stopped || pauseGame || !GameTools::getInstance().getGameMap()) return;
  BodyFactory::world().step(static_cast<float>(kFrameTime), kSolverIterations, kSolverIterations);
  // A contact may have ended the battle.
  if (!GameTools::getInstance().getGameMap()) return;

  MonsterFactory& units = MonsterFactory::getInstance();
  units.hasMonsterNeedToCreate();
  followBodies(units.getHeros());
  followBodies(units.getMonsters());
  PropFactory& props = PropFactory::getInstance();
  for (Prop* prop : props.getProp())
    if (!prop->touchGround && prop->body) prop->setPosition(prop->body.position());

  props.updateProps();
  BodyFactory::updateBodys();
}

}  // namespace dusk
