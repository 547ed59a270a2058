#pragma once

// The guides that are played in a battle.
namespace dusk::BattleGuides {

void defineSections();

// Starts the guide, if any, that this kind of battle opens with.
void checkGuide();

// A stage is lost. If that may be for want of the equipment in the bag, this reports the loss, has the
// tutorial say so, and answers true: there is to be no defeat screen.
bool isTriggerEuipGuide();

}  // namespace dusk::BattleGuides
