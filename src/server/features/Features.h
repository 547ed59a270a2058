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

}  // namespace dusk::server
