#include "battle/flow/BattleReport.h"
#include "battle/flow/GameController.h"
#include "battle/hero/Hero.h"
#include "battle/hud/UIBattle.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "engine/scene/Director.h"
#include "pilot/Pilot.h"
#include "pilot/fight/Fighter.h"
#include "pilot/fight/Gunnery.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk::pilot {
namespace {

constexpr Seconds kUsualLimit = 600;
// For the server's answer, and for the screen that follows to open.
constexpr Seconds kAftermath = 0.5;

// Null while the battle goes on.
const char* outcome() {
  const GameController* control = GameController::current();
  if (!control || control->getOverData()) return "loss";
  if (!BattleReport::isResultSent()) return nullptr;
  return GameTools::getInstance().map().door() ? "win" : "loss";
}

Seconds secondsSince(Pilot& pilot, std::uint64_t frame) {
  return static_cast<double>(pilot.director().frameCount() - frame) * kFrameTime;
}

// How hard the hero was pressed: life in percent of his full life, how long the bosses stood, and how long
// he had not a round left in any gun.
class Wounds {
 public:
  void watch(const Hero* hero) {
    if (!hero || hero->isCard) return;
    const double life = std::max(hero->attr.getHpPercent(), 0.0);
    m_lost += std::max(m_last.value_or(life) - life, 0.0);
    m_lowest = std::min(m_lowest, life);
    m_last = life;
    const auto isBoss = [](const MonsterBase* unit) { return unit->monsterType == Monster_Type::Boss; };
    if (std::ranges::any_of(MonsterFactory::getInstance().getMonsters(), isBoss)) m_bossTime += kFrameTime;
    const auto& guns = hero->equipManager.weapons();
    const auto isDry = [&](const GunBase& gun) { return Gunnery::roundsFor(*hero, gun) == 0; };
    if (!guns.empty() && std::ranges::all_of(guns, isDry)) m_dryTime += kFrameTime;
  }
  int lost() const { return static_cast<int>(std::lround(m_lost)); }
  int lowest() const { return static_cast<int>(std::lround(m_lowest)); }
  int bossSeconds() const { return static_cast<int>(std::lround(m_bossTime)); }
  int drySeconds() const { return static_cast<int>(std::lround(m_dryTime)); }

 private:
  std::optional<double> m_last;
  double m_lost = 0;
  double m_lowest = 100;
  Seconds m_bossTime = 0;
  Seconds m_dryTime = 0;
};

const char* playOut(Pilot& pilot, Seconds limit, const Handling& handling, Wounds& wounds) {
  const std::uint64_t start = pilot.director().frameCount();
  Fighter fighter(handling, static_cast<unsigned>(start));
  while (!outcome() && secondsSince(pilot, start) < limit) {
    if (NoticLayerWidgetMgr::getInstance().getIfNewGuideShowNow()) {
      fighter.letGo();
      pilot.run("follow 1");
    } else {
      fighter.act();
    }
    pilot.step();
    if (GameController::current()) wounds.watch(GameTools::getInstance().getHero());
  }
  return outcome();
}

// A loss is answered at the offer to revive, which is left to the caller. `--novice` plays with a person's
// first hand.
Answer fight(Pilot& pilot, Arguments& arguments) {
  const bool novice = arguments.flag("--novice");
  const Seconds limit = arguments.seconds(kUsualLimit);
  arguments.end();
  if (!UIBattle::current()) throw Failure("no battle is running");

  const std::uint64_t start = pilot.director().frameCount();
  Wounds wounds;
  const char* result = playOut(pilot, limit, novice ? Handling::novice() : Handling::practised(), wounds);
  const auto seconds = static_cast<int>(std::lround(secondsSince(pilot, start)));
  if (result) pilot.wait(kAftermath);
  return {{"result", result ? result : "timeout"},
          {"seconds", seconds},
          {"lifeLost", wounds.lost()},
          {"lowestLife", wounds.lowest()},
          {"bossSeconds", wounds.bossSeconds()},
          {"drySeconds", wounds.drySeconds()}};
}

}  // namespace

void addFightCommands(Commands& commands) { commands.byName.insert({"fight", fight}); }

}  // namespace dusk::pilot
