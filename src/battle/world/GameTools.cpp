/*
 * Keeps the state of the running battle and its counters, all of it in m_battle. setGameData
 * clears the records for a new battle, the setters add the shared objects, kills and pickups are
 * booked into the current period, and destroyInstance drops everything at once. setGameData has to
 * come before setBattleData, because it discards the battle data. A Secret holds a converted
 * number, so it is changed through addTo and read through unSecretVal.
 */
#include "battle/world/GameTools.h"

#include "battle/hero/Hero.h"
#include "battle/world/BattleLoop.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/UIGame.h"
#include "core/audio/AudioUtil.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/base/Context.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "player/PlayerSignals.h"
#include "rules/tables/JsonHelper.h"

namespace dusk {
namespace {

void addTo(Secret& counter, int amount) {
  counter = GameMgr::SecretVal(GameMgr::unSecretVal(counter) + amount);
}

// A victim of the killer's level is worth its row's figure, a stronger one more and a weaker one less.
int experienceFor(int rowExp, int victimLevel, int killerLevel) {
  if (victimLevel <= 0) return 0;
  // With a row figure of 100, a level 10 killer of a level 30 victim gets 1.5 to the power of 1.5,
  // about 1.84, hence 184 after rounding up; a level 30 killer of a level 10 victim gets 36.
  return static_cast<int>(std::ceil(rowExp * std::pow(2.0 * victimLevel / (victimLevel + killerLevel), 1.5)));
}

std::vector<DropRow> dropsOf(int groupId) {
  std::vector<DropRow> rows;
  std::ranges::copy_if(tables().Drop, std::back_inserter(rows),
                       [groupId](const DropRow& row) { return row.Id == groupId; });
  return rows;
}

}  // namespace

GameTools& GameTools::getInstance() { return gameContext().get<GameTools>(); }

GameTools::GameTools() {
  PlayerSignals::getInstance().levelGainedInBattle.connect(*this, [this] { updateLayerTopHeroLv(); });
}

void GameTools::setGameData(StageRecord stage) {
  m_battle.battleData.reset();
  m_battle.awards = {};
  m_battle.soldForRoom = 0;
  m_battle.killNum = {};
  resetDataEquip();
  // Reads the stage, so it must come before the move below.
  m_battle.goodsTable = {dropsOf(stage.PtAward), dropsOf(stage.GoldAward)};
  m_battle.gameData = std::move(stage);
}

GameType GameTools::gameType() const {
  return m_battle.battleData ? m_battle.battleData->gameType : GameType::Stage;
}

void GameTools::destroyInstance() {
  // This also puts the result back to its default, Lost.
  m_battle = {};
  AudioUtil::setListener(nullptr);
}

void GameTools::setGameView(UIGame& view) { m_battle.gameView = &view; }

void GameTools::setGameLoop(BattleLoop& loop) { m_battle.gameLoop = &loop; }

void GameTools::setGameMap(Map& map) { m_battle.map = &map; }

void GameTools::setHero(Hero& hero) {
  m_battle.hero = &hero;
  AudioUtil::setListener(&hero);
}

void GameTools::resetDataEquip() {
  m_battle.period = {};
  for (const GoodsType type : {GoodsType::EQUIP, GoodsType::WEAPON, GoodsType::PROP})
    m_battle.period.equipNolNumTable[type] = PlayMgr::getInstance().getEquipNum(type);
}

void GameTools::updateZomDieNum() {
  addTo(m_battle.period.ZomDieNum, 1);
  // resetDataEquip clears the counter above but not this one, which runs on through the battle.
  addTo(m_battle.killNum, 1);
}

void GameTools::setGameGetExp(const UnitDataRecord& victim, const UnitDataRecord& killer) {
  if (victim.Id == 0) return;
  // Done before the row lookup, so a boss without a row is counted but yields no experience.
  if (victim.Type == Monster_Type::Boss) addTo(m_battle.period.ZomBoss, 1);
  const MonsterRow* row = JsonHelper::getMonsertDataById(tables(), victim.Id);
  if (!row) return;

  const int exp =
      experienceFor(row->Exp, GameMgr::unSecretVal(victim.lvSecret), GameMgr::unSecretVal(killer.lvSecret));
  addTo(m_battle.period.gameExpData[killer.Id], exp);
  // A partner's experience is only booked under his id; the player's own grows with the lead
  // hero's kills.
  if (killer.Id != kLeadHero) return;
  PlayMgr::getInstance().addPlayerExp(exp);
  expGained.emit();
}

int GameTools::getGameGetExp(int heroId) const {
  const auto found = m_battle.period.gameExpData.find(heroId);
  return found == m_battle.period.gameExpData.end() ? 0 : GameMgr::unSecretVal(found->second);
}

std::optional<GoodsType> GameTools::setGameGetEquip(ItemId item, int count) {
  BattlePeriod& period = m_battle.period;
  const GoodsType type = DataJsonHelper::getGoodsTypeByItemId(item);
  if (type == GoodsType::EQUIP || type == GoodsType::WEAPON) {
    // Adds the slots in use at the period's start to those filled since: of 20 slots, 18 and 2
    // make a full bag, and nothing is booked. An unknown capacity counts as 0, hence as full.
    if (period.equipNumTable[type] + period.equipNolNumTable[type] >=
        Data::getInstance().getBoxNum(type).value_or(0)) {
      if (BattleHud* hud = getUIBattle())
        hud->updateTipLabel(type == GoodsType::EQUIP ? "装备背包已满" : "武器背包已满");
      return type;
    }
    ++period.equipNumTable[type];
  }
  period.getPropIdData[item] += count;
  updateTaskBar(item);
  return std::nullopt;
}

void GameTools::userProp(ItemId item, int effect) {
  ++m_battle.period.usePropNum[item];
  if (Hero* hero = getHero()) hero->eatEffect(static_cast<Constant::PropEffect>(item), effect);
}

int GameTools::usePropNum(ItemId item) const {
  const auto found = m_battle.period.usePropNum.find(item);
  return found == m_battle.period.usePropNum.end() ? 0 : found->second;
}

void GameTools::reviveFriend(int heroId) const {
  // The cast passes over units that are not a Hero. The first match ends the loop, so the list is
  // not walked on after revive().
  for (MonsterBase* unit : MonsterFactory::getInstance().getHeros())
    if (auto* partner = dynamic_cast<Hero*>(unit); partner && partner->data->Id == heroId)
      return partner->revive();
}

void GameTools::updateTaskMonsterDead() const {
  if (m_battle.tasks) m_battle.tasks->addMonsterDeadNum();
}

void GameTools::updateHeadDieNum() const {
  if (m_battle.tasks) m_battle.tasks->updateHeadDieNum();
}

void GameTools::updateTaskBar(std::optional<ItemId> item) const {
  if (m_battle.tasks) m_battle.tasks->updateTaskBar(item);
}

void GameTools::updateLayerTopHeroLv() const {
  if (BattleHud* hud = getUIBattle()) hud->initLeftTop();
}

}  // namespace dusk
