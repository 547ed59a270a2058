/*
 * Tallies the hero's ammunition battle by battle and condenses the finished battles into a report.
 * look() opens a tally on the first frame with an armed hero, adds up the changes from frame to
 * frame, and moves the tally to m_battles once the battle is gone. report() reads m_battles alone,
 * so a battle still running is left out.
 */
#include "pilot/life/RoundsWatch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "battle/flow/GameController.h"
#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "core/state/Data.h"

namespace dusk::pilot {
namespace {

const Hero* heroInBattle() {
  if (Data::getInstance().Status != GameStatus::Battle || !GameController::current()) return nullptr;
  return GameTools::getInstance().getHero();
}

// Each clip at its gun's pace, and each kind's reserve at the pace of its quickest gun, with a reload for
// every clip's worth.
Seconds timeToEmpty(const Hero& hero) {
  // A gun with 30 in the clip, 0.1 s a shot, a reserve of 90 and a 2 s reload takes 3 + 9 + 3 * 2
  // = 18 s.
  Seconds time = 0;
  std::map<GunType, const GunBase*> quickest;
  for (const GunBase& gun : hero.equipManager.weapons()) {
    time += gun.getCurBulletNum() * gun.shootDelay;
    const GunBase*& kind = quickest[gun.type];
    if (!kind || gun.shootDelay < kind->shootDelay) kind = &gun;
  }
  for (const auto& [type, gun] : quickest) {
    const int reserve = hero.attr.getBulletCNumByType(type);
    time += reserve * gun->shootDelay +
            std::ceil(static_cast<double>(reserve) / std::max(gun->maxbulletNum, 1)) * gun->reloadTime;
  }
  return time;
}

double rounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

void RoundsWatch::look() {
  const Hero* hero = heroInBattle();
  if (!hero) {
    // The exchange empties m_running as it hands the tally over, so a battle is stored once.
    if (m_running) m_battles.push_back(*std::exchange(m_running, std::nullopt));
    return;
  }
  // Such frames are skipped without ending the battle: no time is added, and m_lastLook stays for
  // the next counted frame.
  if (hero->isCard || hero->equipManager.weapons().empty()) return;
  int rounds = 0, capacity = 0;
  std::set<GunType> kinds;
  for (const GunBase& gun : hero->equipManager.weapons()) {
    rounds += gun.getCurBulletNum();
    capacity += gun.maxbulletNum;
    // Guns of one type share a reserve, so it is added once: two with 30 in the clip and a shared
    // 120 make 180, not 300.
    if (!kinds.insert(gun.type).second) continue;
    rounds += hero->attr.getBulletCNumByType(gun.type);
    capacity += hero->attr.getBulletTNumByType(gun.type);
  }
  if (!m_running) {
    m_running = Battle{.carried = rounds, .emptiedIn = timeToEmpty(*hero)};
    m_lastLook = rounds;
  }
  Battle& battle = *m_running;
  // Only the net change of a frame shows: 200 to 197 is 3 fired, 197 to 227 is 30 gained.
  battle.fired += std::max(m_lastLook - rounds, 0);
  battle.gained += std::max(rounds - m_lastLook, 0);
  battle.leastShare =
      std::min(battle.leastShare, capacity > 0 ? static_cast<double>(rounds) / capacity : 0.0);
  battle.seconds += kFrameTime;
  if (hero->attr.isAllBulletNumLack()) battle.dry += kFrameTime;
  m_lastLook = rounds;
}

wire::Value RoundsWatch::report() const {
  if (m_battles.empty()) return {};
  const auto median = [this](auto field) {
    std::vector<double> values;
    for (const Battle& battle : m_battles) values.push_back(static_cast<double>(battle.*field));
    // Needs at least one battle, which the early return ensures. For an even count it takes the
    // upper middle: 10, 20, 30, 40 gives 30.
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return rounded(values[values.size() / 2]);
  };
  std::int64_t dryBattles = 0, outlasting = 0;
  Seconds dry = 0;
  double leastShare = 1;
  for (const Battle& battle : m_battles) {
    dryBattles += battle.dry > 0;
    outlasting += battle.seconds > battle.emptiedIn;
    dry += battle.dry;
    leastShare = std::min(leastShare, battle.leastShare);
  }
  return wire::Value::Object{{"seconds", median(&Battle::seconds)},
                             {"emptiedIn", median(&Battle::emptiedIn)},
                             {"battlesOutlastingTheirRounds", outlasting},
                             {"carried", median(&Battle::carried)},
                             {"fired", median(&Battle::fired)},
                             {"gained", median(&Battle::gained)},
                             {"leastShareOfAll", rounded(leastShare)},
                             {"dryBattles", dryBattles},
                             {"dryMinutes", std::round(dry / 6) / 10}};
}

}  // namespace dusk::pilot
