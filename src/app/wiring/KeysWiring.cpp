#include "app/keys/BattleKeys.h"
#include "app/wiring/Topics.h"

namespace dusk {

void wireKeys(Game&) { processContext().get<BattleKeys>(); }

}  // namespace dusk
