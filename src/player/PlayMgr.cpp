/*
 * Applies level and experience changes to the lead hero, and opens features as levels are reached.
 * Values are written to the hero or user record first and announced through PlayerSignals
 * afterwards. Battle gains touch the hero record alone, while updateUserLv takes a hero row into
 * the user record and passes the resulting level to OpenLevelNoticData.
 */
#include "player/PlayMgr.h"

#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/base/Context.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayerSignals.h"

namespace dusk {
namespace {

// The guides that send the player into battle after an unlock.
struct UnlockGuide {
  OPEN_LEVEL_TAG feature;
  int guideId;
};

using enum OPEN_LEVEL_TAG;

constexpr UnlockGuide kUnlockGuides[] = {{SKILL, 19},  {TITLE, 26},   {FORGE, 27},  {PART, 28},
                                         {QD, 29},     {ARSENAL, 30}, {PVP, 31},    {ARMY, 32},
                                         {FRIEND, 33}, {CARRIER, 39}, {FRIEND2, 40}};

// What was open before this login is neither announced nor taught again.
void restoreUnlocks(int level) {
  OpenLevelNoticData& unlocks = OpenLevelNoticData::getInstance();
  unlocks.initData();
  unlocks.reach(level, OPEN_STATE::HAD_OPEN);
  // Has to follow reach, because isOpen must answer for the restored level.
  for (const auto& [feature, guideId] : kUnlockGuides) {
    if (unlocks.isOpen(feature)) PlayerSignals::getInstance().guideOutgrown.emit(guideId);
  }
}

}  // namespace

PlayMgr& PlayMgr::getInstance() { return gameContext().get<PlayMgr>(); }

int PlayMgr::getPlayerLv() const {
  const HeroRecord* lead = getHeroIdData(kLeadHero);
  return lead ? lead->Level : 0;
}

// Empty for an unknown hero, which a caller can so tell from a hero at 0 percent.
std::optional<double> PlayMgr::getExpPercent(int heroId) const {
  const HeroRecord* hero = getHeroIdData(heroId);
  return hero ? std::optional(levelPercent(tables(), *hero)) : std::nullopt;
}

void PlayMgr::addPlayerExp(int gain) {
  HeroRecord* lead = findHero(kLeadHero);
  if (!lead) return;
  // The whole gain is applied once, in the initialiser; the loop only counts out signals. A gain
  // of two levels emits twice, and both times the record already holds the final level.
  for (int levels = gainExperience(tables(), *lead, gain); levels > 0; --levels) {
    PlayerSignals::getInstance().levelGainedInBattle.emit();
  }
}

void PlayMgr::updateHeroExp(std::optional<int> exp, std::optional<int> lastExp, std::optional<int> level) {
  if (HeroRecord* lead = findHero(kLeadHero)) {
    lead->update({.HeroId = kLeadHero, .Level = level, .Exp = exp, .LastExp = lastExp});
  }
}

void PlayMgr::updateUserLv(const HeroRow& row) {
  Data& data = Data::getInstance();
  data.setUserData({.Lv = row.Level, .Exp = row.Exp, .LastExp = row.LastExp});
  PlayerSignals::getInstance().userLevelChanged.emit();

  const int level = data.getUserData().Lv;
  // The exchange clears the flag as it reads it, so only the first call restores. It must come
  // before the reach below, or features open since earlier logins would be marked WILL_NOTIC.
  if (std::exchange(FirstSetOpenLevelNoticDatas, false)) restoreUnlocks(level);
  OpenLevelNoticData::getInstance().reach(level, OPEN_STATE::WILL_NOTIC);
}

void PlayMgr::setTaskData(const std::vector<TaskProgress>& tasks) {
  for (const TaskProgress& task : tasks) PlayerSignals::getInstance().taskAssigned.emit(task);
}

}  // namespace dusk
