#include "app/wiring/Topics.h"

namespace dusk {

void wireParts(Game&) {}

}  // namespace dusk
