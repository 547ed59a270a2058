#include "server/features/Features.h"

namespace dusk::server {

void addAllFeatures(Handlers& handlers) {
  addAccountFeature(handlers);
  addHubFeature(handlers);
  addBattleFeature(handlers);
  addBackpackFeature(handlers);
  addLoginFeature(handlers);
  addProfileFeature(handlers);
}

}  // namespace dusk::server
