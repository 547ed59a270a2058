/*
 * Builds the battle's world in one constructor and registers each part with GameTools as soon as
 * it exists. Effect layers come first, then the map, the heroes on it, the camera and the contact
 * routing, and last the controller and touch aiming. Later steps read what earlier ones made, so
 * the order matters.
 */
#include "battle/world/UIGame.h"

#include "battle/world/NumberLayer.h"

#include "battle/hero/Hero.h"
#include "battle/world/BattleCamera.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/ContactRouter.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/TouchAim.h"
#include "core/global/Timers.h"
#include "engine/tilemap/TileMap.h"
#include "player/PlayMgr.h"

namespace dusk {
namespace {

constexpr int kMapZOrder = 2;
constexpr int kEffectZOrder = 100;
constexpr Seconds kGuideDelay = 1;

// A hero without a record counts as not fighting.
bool isFighting(int heroId) {
  const HeroRecord* hero = PlayMgr::getInstance().getHeroIdData(heroId);
  return hero && hero->State == HeroState::Fighting;
}

}  // namespace

UIGame::UIGame(const ControlMaker& makeControl, Owned<TileMap> level) {
  GameTools& tools = GameTools::getInstance();
  const StageRecord* stage = tools.getGameData();
  // Checked before anything is registered, so a failed set-up leaves GameTools as it was.
  if (!stage || !tools.getBattleData() || !tools.getGameRoot())
    throw std::logic_error("the battle is not set up");
  tools.setGameView(*this);
  // Has to precede createHero, which makes its units through this same factory.
  MonsterFactory::getInstance().clear();

  // Numbers and blasts are drawn over blood and trails.
  m_particleLayer = &addChild(make<Node>(), kEffectZOrder);
  // Shares its z order with the particle layer, so being added second is what puts it on top.
  m_uiEffect = &addChild(make<NumberLayer>(), kEffectZOrder);
  tools.setEffectLayer(*m_uiEffect);

  // Without a given level, a Scene of "a1" loads "map/a1.tmx".
  if (!level) level = make<TileMap>("map/" + stage->Scene + ".tmx");
  m_map = &addChild(make<Map>(std::move(level)), kMapZOrder);
  tools.setGameMap(*m_map);
  createHero();
  m_missileBatchNode = &m_map->addChildByHeroZOrder(make<Node>());
  // Needs the finished map, whose size it is given.
  m_camera = &add<BattleCamera>(*this, m_map->size(), *tools.getGameRoot(), stage->BackGround);
  ContactRouter::registerContactEvent(BodyFactory::world());

  if (makeControl) tools.setGameControl(addChild(makeControl()));
  onTouch(makeTouchAim());
  // The callback captures nothing and asks for GameTools only when it runs.
  performWithDelay(
      *this, [] { GameTools::getInstance().guideDue.emit(); }, kGuideDelay);
}

// Partners fight in normal stages only.
void UIGame::createHero() {
  GameTools& tools = GameTools::getInstance();
  MonsterFactory& units = MonsterFactory::getInstance();
  for (const BattleHeroRecord& record : tools.getBattleData()->heros) {
    // The lead joins whatever his state, and only he becomes the hero of GameTools.
    if (record.Id == kLeadHero) {
      tools.setHero(units.createHero(record));
    } else if (tools.gameType() == GameType::Stage && isFighting(record.Id)) {
      units.createHero(record);
    }
  }
}

void UIGame::createEndDoor() {
  m_map->createEndObject();
  // Wakes him: a body at rest would not notice an exit that opens around it.
  if (Hero* hero = GameTools::getInstance().getHero()) hero->body.applyImpulse({0, 0});
}

}  // namespace dusk
