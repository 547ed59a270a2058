#include "server/features/Features.h"

namespace dusk::server {

void addAllFeatures(Handlers& handlers) {
  addAccountFeature(handlers);
  addLoginFeature(handlers);
}

}  // namespace dusk::server
