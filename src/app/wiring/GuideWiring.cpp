/*
 * Defines the guide sections and connects the signals that restore, finish and check guides. The
 * hub's check is connected once, while the battle's is connected again at each scene switch.
 */
#include "app/wiring/Topics.h"
#include "battle/flow/BattleUpcalls.h"
#include "battle/guide/BattleGuides.h"
#include "battle/world/GameTools.h"
#include "core/Upcalls.h"
#include "guide/GuideSections.h"
#include "hub/guide/HubGuides.h"
#include "hub/scene/IndexScene.h"
#include "player/PlayerSignals.h"

namespace dusk {

void wireGuides(Game& game) {
  GuideSections::defineScreenSections();
  GuideSections::definePromptSections();
  HubGuides::defineSections();
  BattleGuides::defineSections();

  upcalls().restoreGuides.connect(game,
                                  [](const std::vector<int>& finished) { GuideStep::restore(finished); });
  PlayerSignals::getInstance().guideOutgrown.connect(game, [](int id) { GuideStep::setDone(Guide{id}); });

  HubSignals::getInstance().checkGuide.connect(game, HubGuides::checkGuide);
  // A restart makes a new battle registry.
  upcalls().sceneSwitched.connect(game, [&game] {
    Signal<>& guideDue = GameTools::getInstance().guideDue;
    // Disconnecting first keeps a registry that outlived the scene switch from holding the
    // receiver twice and checking the guide twice per signal.
    guideDue.disconnect(game);
    guideDue.connect(game, BattleGuides::checkGuide);
  });
  // The bool is the answer to the sender: true means that a guide takes over after the lost stage.
  battleUpcalls().stageLost.connect(game,
                                    [](bool& takenOver) { takenOver = BattleGuides::isTriggerEuipGuide(); });
}

}  // namespace dusk
