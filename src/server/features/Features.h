#pragma once

#include "rules/protocol/Progress.h"

namespace dusk::server {

class Call;
class Handlers;

// Each feature has a file here, with its handlers and a function that adds them.
void addAllFeatures(Handlers& handlers);

void addAccountFeature(Handlers& handlers);
void addHubFeature(Handlers& handlers);
void addBattleFeature(Handlers& handlers);
void addBackpackFeature(Handlers& handlers);
void addSkillsFeature(Handlers& handlers);
void addTitlesFeature(Handlers& handlers);
void addLoginFeature(Handlers& handlers);
void addProfileFeature(Handlers& handlers);
void addMailFeature(Handlers& handlers);
void addArsenalFeature(Handlers& handlers);
void addVehiclesFeature(Handlers& handlers);
void addFriendsFeature(Handlers& handlers);

void addForgeFeature(Handlers& handlers);
void addPartsFeature(Handlers& handlers);
void addShopFeature(Handlers& handlers);
void addRechargeFeature(Handlers& handlers);
void addTasksFeature(Handlers& handlers);
void addDailyFeature(Handlers& handlers);
void addEventsFeature(Handlers& handlers);

void addChatFeature(Handlers& handlers);
// The newest chat that the sender may read, for the hub's red dot.
void addChatNews(Call& call, NoticeStates& states);

void addBattleBots(Handlers& handlers);
void addBoardsFeature(Handlers& handlers);
void addArenaFeature(Handlers& handlers);
void addArenaRanksFeature(Handlers& handlers);
// The arena keeper's mark: a challenge from another player that the records have not shown yet.
void addArenaNotices(Call& call, NoticeStates& states);

void addArmyFeature(Handlers& handlers);
// The army's marks: a request that waits for the commander, a reward that waits for the member.
void addArmyNotices(Call& call, NoticeStates& states);
// Sets the user record's bonus of the cities that the player's army holds this week.
void settleArmyBonus(Call& call, int uid);
// Refuses a city's stage outside the hours, to one without an army, at a held city, or past the day's tries;
// `useTry` when the battle begins. Other stages pass.
void admitToCity(Call& call, int copyId, bool useTry);
// A win at a city's stage gives the army a point there, and the city at its goal.
void scoreCityWin(Call& call, int copyId);

void addCampFeature(Handlers& handlers);
// A battle's kills go to the trainee's training in progress.
void countTrainingKills(Call& call, int kills);

}  // namespace dusk::server
