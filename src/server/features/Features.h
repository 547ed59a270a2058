#pragma once

namespace dusk::server {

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
void addTasksFeature(Handlers& handlers);
void addDailyFeature(Handlers& handlers);
void addEventsFeature(Handlers& handlers);

}  // namespace dusk::server
