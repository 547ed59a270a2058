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
void addMailFeature(Handlers& handlers);
void addBattleBots(Handlers& handlers);

}  // namespace dusk::server
