/*
 * Puts the server's features together: one call hands the same `Handlers` to each feature's own
 * function in turn, and that function adds what the feature offers. A new feature needs its call
 * here as well as its declaration in the header.
 */
#include "server/features/Features.h"

namespace dusk::server {

void addAllFeatures(Handlers& handlers) {
  addAccountFeature(handlers);
  addHubFeature(handlers);
  addBattleFeature(handlers);
  addBackpackFeature(handlers);
  addSkillsFeature(handlers);
  addTitlesFeature(handlers);
  addLoginFeature(handlers);
  addProfileFeature(handlers);
  addMailFeature(handlers);
  addArsenalFeature(handlers);
  addVehiclesFeature(handlers);
  addForgeFeature(handlers);
  addPartsFeature(handlers);
  addShopFeature(handlers);
  addRechargeFeature(handlers);
  addTasksFeature(handlers);
  addDailyFeature(handlers);
  addEventsFeature(handlers);
  addFriendsFeature(handlers);
  addChatFeature(handlers);
  addBattleBots(handlers);
  addArmyFeature(handlers);
  addBoardsFeature(handlers);
  addArenaFeature(handlers);
  addArenaRanksFeature(handlers);
  addCampFeature(handlers);
}

}  // namespace dusk::server
