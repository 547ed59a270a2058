#pragma once

namespace dusk {

class UIBattle;
class UIBattleRightBottom;

// The tutorial's prompts in battle: to heal when hurt, and to go into a frenzy when out of ammunition.
namespace SkillPrompts {

bool anyOpen();
// Starts the first open prompt whose moment has come, unless a guide is on screen.
void checkGuide(UIBattle& hud, const UIBattleRightBottom& skills);

}  // namespace SkillPrompts
}  // namespace dusk
