#include "app/wiring/Topics.h"

namespace dusk {

void wireVehicles(Game&) {}

}  // namespace dusk
