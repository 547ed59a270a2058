#include "app/wiring/Topics.h"
#include "core/Upcalls.h"
#include "guide/GuideSections.h"
#include "player/PlayerSignals.h"

namespace dusk {

void wireGuides(Game& game) {
  GuideSections::defineScreenSections();
  GuideSections::definePromptSections();

  upcalls().restoreGuides.connect(game, [](const std::vector<int>& finished) { GuideStep::restore(finished); });
  PlayerSignals::getInstance().guideOutgrown.connect(game, [](int id) { GuideStep::setDone(Guide{id}); });
}

}  // namespace dusk
