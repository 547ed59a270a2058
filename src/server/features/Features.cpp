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
  addBattleBots(handlers);
}

}  // namespace dusk::server
